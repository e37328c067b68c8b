#pragma once

// What the tests on a real X server read back from the window system, with
// the desktop's own command-line tools.
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstring>

namespace thales::desktop {

// Runs one of the desktop's command-line tools and returns what it printed.
inline QString run(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("%s %s failed: %s", qPrintable(tool), qPrintable(arguments.join(u' ')),
                 process.readAllStandardError().constData());
        return {};
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

inline QString windowId(const QWidget *window) { return QString::number(window->winId()); }

// Where the window system has put the window's client area.
inline QRect placeOnScreen(const QWidget *window)
{
    const QString shown = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), windowId(window)});
    auto value = [&shown](const char *label) {
        static const QRegularExpression number(QStringLiteral("(-?\\d+)"));
        const qsizetype at = shown.indexOf(QLatin1String(label));
        return at < 0 ? 0 : number.match(shown, at + qsizetype(std::strlen(label))).captured(1).toInt();
    };
    return {value("Absolute upper-left X:"), value("Absolute upper-left Y:"), value("Width:"), value("Height:")};
}

// The size of the desktop the test runs on, as its run asked for it ("1366x768x24").
inline QSize desktopSize()
{
    const QStringList parts = qEnvironmentVariable("THALES_DESKTOP_SCREEN").split(u'x');
    return parts.size() >= 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize();
}

} // namespace thales::desktop
