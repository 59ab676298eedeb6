#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// What a program writes on its standard output, or nothing when it does not
// finish within a minute with status 0.
inline QString runProgram(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}
