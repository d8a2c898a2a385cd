#include "version.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString id = QStringLiteral("COLOR_LUMETRA_%1_%2_V935OZE1").arg(Helper::kVersionMajor).arg(Helper::kVersionFamilyMember);
    std::printf("Programm-ID: %s\n", qPrintable(id));
    std::printf("Programm-Version: %d.%d.%d\n", Helper::kVersionMajor, Helper::kVersionMinor, Helper::kVersionBuild);
    return 0;
}
