// The program as a process: what it says and how it ends before and after its window.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace nazorio {
namespace {

struct Ended {
    int status = -1;
    QString out, err;
};

// Runs the program with no display and no platform, then with `set` added to its environment.
Ended RunProgram(const QStringList& args, const QStringList& set = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) env.remove(name);
    for (const QString& assignment : set) env.insert(assignment.section(u'=', 0, 0), assignment.section(u'=', 1));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(NAZORIO_PROGRAM_PATH, args);
    if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit) return {};
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

TEST(Program, WithoutADesktopSessionSaysSoAndPointsToTheCommand) {
    const Ended run = RunProgram({});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("needs a desktop session"))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("nazorio-cli"))) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QStringLiteral("reinstall"))) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
}

// A platform named either way is enough: the window opens and shows its first frame.
TEST(Program, APlatformGivenByOptionOrEnvironmentOpensTheWindow) {
    const struct {
        QStringList args, set;
    } cases[] = {
        {{"-platform", "offscreen", "--quit-after-first-paint"}, {}},
        {{"--quit-after-first-paint"}, {"QT_QPA_PLATFORM=offscreen"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.args + c.set).join(u' ').toStdString());
        const Ended run = RunProgram(c.args, c.set);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains(QStringLiteral("desktop session")));
    }
}

TEST(Program, AScreenshotThatCannotBeSavedFailsTheRun) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString saved = dir.filePath(QStringLiteral("window.png"));
    const Ended good = RunProgram({"--screenshot", saved}, {"QT_QPA_PLATFORM=offscreen"});
    EXPECT_EQ(good.status, 0) << good.err.toStdString();
    EXPECT_GT(QFileInfo(saved).size(), 0);

    const Ended bad = RunProgram({"--screenshot", dir.filePath(QStringLiteral("no/such/folder/window.png"))},
                               {"QT_QPA_PLATFORM=offscreen"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_TRUE(bad.err.contains(QStringLiteral("screenshot failed"))) << bad.err.toStdString();
}

// Needs no display: a packager's script asks it anywhere.
TEST(Program, VersionNamesTheProgramAndItsVersion) {
    const Ended run = RunProgram({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.toStdString(), "nazorio 1.05\n");
}

}  // namespace
}  // namespace nazorio
