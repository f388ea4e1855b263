// The host's tests run without a display unless one is asked for.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // The same fonts as the game.
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Verdana", "DejaVu Sans");
    return RUN_ALL_TESTS();
}
