// A worker that shows "in Arbeit" in the status bar through the
// user-interface thread. Kept for completeness; the commands write that
// text themselves and nothing starts this thread.
#pragma once

#include <QThread>

namespace merovalquint {

class arbeit : public QThread {
  Q_OBJECT
 public:
  arbeit() { setObjectName(QStringLiteral("arbeit")); }  // the name debuggers show
  void anzeigen();

 protected:
  void run() override;  // Execute
};

}  // namespace merovalquint
