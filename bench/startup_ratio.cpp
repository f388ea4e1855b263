// Start-up to the first drawn screen: the game against a bare window of the
// same size, in alternating runs on the same machine; reports both medians
// and how many times as long the game takes, as a measure without a verdict:
// on a shared machine the ratio moves with the load. Each program stamps its
// first drawn frame against the moment it was spawned and prints the
// milliseconds, so the process teardown that follows counts for neither.

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRuns = 15;

// Milliseconds from the spawn of the process to its first drawn frame, as the
// process itself reports it; negative when it did not.
double timeOnce(const QString& program, const QString& dir)
{
    QProcess p;
    p.setProgram(program);
    p.setWorkingDirectory(dir);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const auto spawn = std::chrono::steady_clock::now().time_since_epoch();
    env.insert("QUINDARO_FIRST_FRAME_SINCE",
               QString::number(std::chrono::duration_cast<std::chrono::nanoseconds>(spawn).count()));
    p.setProcessEnvironment(env);
    p.start();
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "%s did not end cleanly\n", qPrintable(program));
        return -1;
    }
    bool ok = false;
    const double ms = QString::fromUtf8(p.readAllStandardOutput()).trimmed().toDouble(&ok);
    if (!ok || ms <= 0) {
        std::fprintf(stderr, "%s did not report its first frame\n", qPrintable(program));
        return -1;
    }
    return ms;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString game = QStringLiteral(QUINDARO_GAME);
    const QString bare = QStringLiteral(QUINDARO_BARE_WINDOW);
    const QString dir = QCoreApplication::applicationDirPath();
    timeOnce(game, dir);  // warm the disk caches for both
    timeOnce(bare, dir);
    std::vector<double> gameMs, bareMs;
    for (int i = 0; i < kRuns; ++i) {
        const double b = timeOnce(bare, dir);
        const double g = timeOnce(game, dir);
        if (b < 0 || g < 0) return 1;
        bareMs.push_back(b);
        gameMs.push_back(g);
    }
    const double ratio = median(gameMs) / median(bareMs);
    std::printf("start-up from spawn to the first drawn frame (teardown excluded), median of %d alternating runs:\n",
                kRuns);
    std::printf("  bare window %8.1f ms\n  game        %8.1f ms\n", median(bareMs), median(gameMs));
    std::printf("the game takes %.2f times as long as a bare window to draw its first screen (a measure, not judged)\n",
                ratio);
    return 0;
}
