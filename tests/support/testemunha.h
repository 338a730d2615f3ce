#pragma once

#include <QtGlobal>
#include <atomic>
#include <chrono>
#include <thread>

namespace orvalis {

/// A second thread that naps 2 ms at a time and notes how late it woke at worst: how long the machine itself, when too
/// busy, may keep any thread from running. It is allowed to the program on top of its 100 ms.
class Testemunha {
public:
    Testemunha()
        : vigia_([this] {
              while (!parar_) {
                  const auto antes = std::chrono::steady_clock::now();
                  std::this_thread::sleep_for(std::chrono::milliseconds(2));
                  const auto atraso = std::chrono::steady_clock::now() - antes - std::chrono::milliseconds(2);
                  pior_ =
                      std::max<qint64>(pior_, std::chrono::duration_cast<std::chrono::milliseconds>(atraso).count());
              }
          }) {}
    ~Testemunha() {
        parar_ = true;
        vigia_.join();
    }
    Q_DISABLE_COPY_MOVE(Testemunha)

    qint64 limite() const { return 100 + pior_; }

private:
    std::atomic<bool> parar_ = false;
    std::atomic<qint64> pior_ = 0;
    std::thread vigia_;
};

} // namespace orvalis
