// Times the desktop program's start with its own start-up code: prints the wall-clock instants
// (CLOCK_REALTIME, ns) at which the disclaimer and, after its acknowledgement, the working window
// were first painted, so that a caller can measure from the moment it started the process.
// With --indication it then presses "&Indikation" once, for a peak-memory reading.
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <memory>

#include "ui/entry/frm_in_out.h"
#include "ui/frame/frm_splash.h"
#include "ui/frame/session.h"
#include "ui/frame/startup.h"

namespace {

long long nowNs() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return t.tv_sec * 1'000'000'000LL + t.tv_nsec;
}

// Watches for the first paint of the disclaimer, then of the working window.
class PaintWatch : public QObject {
 public:
  PaintWatch(velaro::ui::Session& session, bool indication) : session_(session), indication_(indication) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    if (splashShown_ == 0 && watched == session_.splash()) {
      splashShown_ = nowNs();
      QTimer::singleShot(0, this, [this] { acknowledge(); });
    } else if (acknowledged_ != 0 && inOutShown_ == 0 && qobject_cast<velaro::ui::FrmInOut*>(watched)) {
      inOutShown_ = nowNs();
      QTimer::singleShot(0, this, [this, inOut = watched] { finish(static_cast<QWidget*>(inOut)); });
    }
    return false;
  }

 private:
  void acknowledge() {
    acknowledged_ = nowNs();
    emit session_.splash()->acknowledged();
  }

  void finish(QWidget* inOut) {
    if (indication_) {
      auto* button = inOut->findChild<QPushButton*>(QStringLiteral("cmdIndication"));
      if (button) button->click();
      QApplication::processEvents();
    }
    std::printf("splash_shown_ns=%lld acknowledged_ns=%lld working_window_shown_ns=%lld\n", splashShown_, acknowledged_,
                inOutShown_);
    std::fflush(stdout);
    QApplication::exit(0);
  }

  velaro::ui::Session& session_;
  bool indication_;
  long long splashShown_ = 0;
  long long acknowledged_ = 0;
  long long inOutShown_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const bool indication = argc > 1 && QByteArray(argv[1]) == "--indication";
  QApplication app(argc, argv);
  const auto session = velaro::ui::startVelaro(app);
  PaintWatch watch(*session, indication);
  app.installEventFilter(&watch);
  return app.exec();
}
