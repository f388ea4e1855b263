// Start-up to the first drawn screen: the game against a bare window of the
// same size, in alternating runs on the same machine; prints both medians and
// their ratio.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRuns = 12;
constexpr double kLimit = 1.3;

// Milliseconds from the start of the process to its end after the first frame.
double timeOnce(const QString& program, const QString& dir)
{
    QProcess p;
    p.setProgram(program);
    p.setWorkingDirectory(dir);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QUINDARO_EXIT_AFTER_FIRST_FRAME", "1");
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer t;
    t.start();
    p.start();
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        std::fprintf(stderr, "%s did not end cleanly\n", qPrintable(program));
        return -1;
    }
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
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
    std::printf("start-up to first frame, median of %d alternating runs:\n", kRuns);
    std::printf("  bare window %8.1f ms\n  game        %8.1f ms\n  ratio       %8.2f (at most %.1f)\n",
                median(bareMs), median(gameMs), ratio, kLimit);
    return 0;
}
