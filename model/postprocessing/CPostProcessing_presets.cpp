// Preset files: a chain as a QSettings INI file, one "Operator_%06i" group per
// operator with "Parameter_k" subgroups holding the non-zero values in
// thousandths.
#include "postprocessing/CPostProcessing.h"

#include "Helper_IniValues.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cmath>
#include <limits>
#include <cstdio>

namespace {

// A text value as another INI writer leaves it: unquoted commas make the
// settings reader split it into a list, which is joined back.
QString IniText(const QSettings& settings, const QString& key)
{
    const QVariant value = settings.value(key);
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

QString operatorGroupName(int i)
{
    return QStringLiteral("Operator_%1").arg(i, 6, 10, QLatin1Char('0'));
}

// trunc(x * 1000) as unsigned 32-bit. The format cannot hold negative, NaN
// or huge values; they are clamped instead of wrapping around.
// A value of whole thousandths held as a float can lie a few float steps
// below k / 1000 (0.29f is 0.28999999...); truncating that exactly would
// store k - 1, and the user would get 0.289 back for 0.29. The product is
// therefore raised by a few float steps before truncation, less than a float
// value can tell apart.
quint32 encodeValue(float x)
{
    constexpr double kFloatSteps = 4.0 * std::numeric_limits<float>::epsilon();
    const double scaled = std::trunc(static_cast<double>(x) * 1000.0 * (1.0 + kFloatSteps));
    if (!(scaled > 0.0))
        return 0;
    if (scaled >= 4294967295.0)
        return 4294967295u;
    return static_cast<quint32>(scaled);
}

void writeChain(QSettings& settings, const CPostProcessing& chain, bool promote)
{
    settings.clear();
    settings.setValue(QStringLiteral("TimeStamp"),
                      promote ? static_cast<quint32>(QDateTime::currentSecsSinceEpoch()) : chain.m_uiTimeStamp);
    settings.setValue(QStringLiteral("DisplayName"), chain.m_strDisplayName);
    settings.setValue(QStringLiteral("Category"), promote ? QStringLiteral("user") : chain.m_strCategory);
    settings.setValue(QStringLiteral("SearchTag"), chain.m_strSearchTag);
    settings.setValue(QStringLiteral("VersionMajor"), 6);
    settings.setValue(QStringLiteral("VersionMinor"), 63);
    settings.setValue(QStringLiteral("VersionBuild"), 3376);
    settings.setValue(QStringLiteral("VersionFamily"), 1);

    for (size_t i = 0; i < chain.m_veOperators.size(); ++i) {
        const SOperator& op = chain.m_veOperators[i];
        settings.beginGroup(operatorGroupName(static_cast<int>(i)));
        settings.setValue(QStringLiteral("Kernel"), op.Kernel);
        settings.setValue(QStringLiteral("eType"), op.eType);
        settings.setValue(QStringLiteral("bActive"), op.bActive);
        settings.setValue(QStringLiteral("iprecalcSmooth"), op.iprecalcSmooth);
        settings.setValue(QStringLiteral("bReadBWPoint"), op.bReadBWPoint);
        settings.setValue(QStringLiteral("bCalcBW"), op.bCalcBW);
        settings.setValue(QStringLiteral("bCalcGradation"), op.bCalcGradation);
        // Sixteen group names exist; a chain holds at most eleven groups.
        for (size_t k = 0; k < op.vParameters.size() && k < 16; ++k) {
            const SParameter& group = op.vParameters[k];
            settings.beginGroup(CPostProcessing::GetGroupNameByIndex(static_cast<int>(k)));
            settings.setValue(QStringLiteral("eType"), group.eType);
            int n = 0;
            for (int j = MP_MAX_PARAMETERSETS - 1; j >= 0; --j)
                if (encodeValue(group.pfValues[static_cast<size_t>(j)]) != 0) {
                    n = j + 1;
                    break;
                }
            settings.beginWriteArray(QStringLiteral("pfValues"), n);
            for (int j = 0; j < n; ++j) {
                const quint32 value = encodeValue(group.pfValues[static_cast<size_t>(j)]);
                if (value == 0)
                    continue;
                settings.setArrayIndex(j);
                settings.setValue(QStringLiteral("uiValue"), value);
            }
            settings.endArray();
            settings.endGroup();
        }
        settings.endGroup();
    }
}

} // namespace

bool CPostProcessing::ToSettings(bool asUserPreset)
{
    if (m_strSettingsPath.isEmpty())
        return false;
    const bool promote = asUserPreset && m_strCategory != QLatin1String("user");

    // QSettings writes its file in place; write into a scratch file first and
    // then replace the preset atomically, so a failed write never leaves a
    // truncated preset behind.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return false;
    const QString scratchPath = scratch.filePath(QStringLiteral("preset.ini"));
    {
        QSettings settings(scratchPath, QSettings::IniFormat);
        writeChain(settings, *this, promote);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return false;
    }
    QFile written(scratchPath);
    if (!written.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = written.readAll();

    QSaveFile target(m_strSettingsPath);
    if (!target.open(QIODevice::WriteOnly))
        return false;
    if (target.write(content) != content.size()) {
        target.cancelWriting();
        return false;
    }
    return target.commit();
}

bool CPostProcessing::ToSettings(const QString& path, bool asUserPreset)
{
    const QString remembered = m_strSettingsPath;
    m_strSettingsPath = path;
    const bool ok = ToSettings(asUserPreset);
    m_strSettingsPath = remembered;
    return ok;
}

bool CPostProcessing::FromSettings()
{
    // A preset that is missing or unreadable is a failure: the chain keeps
    // what it had.
    QFileInfo info(m_strSettingsPath);
    if (m_strSettingsPath.isEmpty() || !info.isFile() || !info.isReadable())
        return false;
    // So is one with a value whose decoding would ask for far more than the
    // file holds, found before the settings library decodes it.
    if (!Helper::IniFileValuesAreBounded(m_strSettingsPath))
        return false;
    QSettings settings(m_strSettingsPath, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return false;

    IPostProcessingHost* host = Host();
    const bool dockExists = host && host->DockState().bDockExists;
    bool result = true;
    std::vector<SOperator> read;

    QStringList groups = settings.childGroups();
    groups.sort();
    for (int i = 0; i < groups.size(); ++i) {
        if (groups[i] != operatorGroupName(i))
            break;
        settings.beginGroup(groups[i]);
        SOperator op;
        op.Kernel = settings.value(QStringLiteral("Kernel")).toString();
        if (dockExists) {
            // Matched without regard to case, stored in the catalogue's own
            // spelling so every later lookup finds the same entry.
            const QString known = host->FindCatalogueKernel(op.Kernel);
            if (known.isEmpty()) {
                std::printf("%s - Missing Effect: %s\n", m_strSettingsPath.toLatin1().constData(),
                            op.Kernel.toLatin1().constData());
                result = false;
                settings.endGroup();
                continue;
            }
            op.Kernel = known;
        }
        op.uiID = OperatorID(op.Kernel);
        op.bActive = false;
        op.eType = settings.value(QStringLiteral("eType"), 0).toUInt();
        op.bActive = settings.value(QStringLiteral("bActive"), false).toBool();
        op.iprecalcSmooth = settings.value(QStringLiteral("iprecalcSmooth"), 0).toInt();
        op.bReadBWPoint = settings.value(QStringLiteral("bReadBWPoint"), false).toBool();
        op.bCalcBW = settings.value(QStringLiteral("bCalcBW"), false).toBool();
        op.bCalcGradation = settings.value(QStringLiteral("bCalcGradation"), false).toBool();

        QStringList subgroups = settings.childGroups();
        subgroups.sort();
        bool hasGeometry = false;
        for (int k = 0; k < subgroups.size(); ++k) {
            if (subgroups[k] != GetGroupNameByIndex(k))
                break;
            settings.beginGroup(subgroups[k]);
            SParameter group;
            group.eType = settings.value(QStringLiteral("eType"), 0).toUInt();
            const int limit = static_cast<int>(ParameterValueCount(group.eType));
            const int size = std::min(settings.beginReadArray(QStringLiteral("pfValues")), limit);
            for (int j = 0; j < size; ++j) {
                settings.setArrayIndex(j);
                bool ok = false;
                const uint value = settings.value(QStringLiteral("uiValue")).toString().toUInt(&ok);
                group.pfValues[static_cast<size_t>(j)] = ok ? static_cast<float>(value) * 0.001f : 0.0f;
            }
            settings.endArray();
            settings.endGroup();
            if (limit == 0)
                continue; // not a kind of group: dropped
            hasGeometry = hasGeometry || group.eType == eGEO;
            op.vParameters.push_back(group);
        }
        if (!hasGeometry) {
            std::printf("%s - added missing eGEO Param\n", op.Kernel.toLatin1().constData());
            SParameter geometry;
            geometry.eType = eGEO;
            op.vParameters.push_back(geometry);
        }
        settings.endGroup();

        // A kernel record has MP_MAX_PARAMETER blocks; a preset that holds
        // more groups for one operator does not describe a chain.
        if (op.vParameters.size() > MP_MAX_PARAMETER) {
            std::printf("%s - too many parameter groups: %s\n", m_strSettingsPath.toLatin1().constData(),
                        op.Kernel.toLatin1().constData());
            std::fflush(stdout);
            return false;
        }
        read.push_back(std::move(op));
    }
    if (settings.status() != QSettings::NoError)
        return false;

    if (!m_bAppendOnly) {
        m_veOperators.clear();
        m_uiTimeStamp = settings.value(QStringLiteral("TimeStamp"), 0).toUInt();
        m_strDisplayName = IniText(settings, QStringLiteral("DisplayName"));
        m_strCategory = IniText(settings, QStringLiteral("Category"));
        if (settings.contains(QStringLiteral("SearchTag"))) {
            m_strSearchTag = IniText(settings, QStringLiteral("SearchTag"));
            m_strSearchTagText =
                QCoreApplication::translate("PPPresetCategory", m_strSearchTag.toUtf8().constData());
        } else {
            m_strSearchTag = QStringLiteral("");
            m_strSearchTagText = QStringLiteral("");
        }
    }
    for (SOperator& op : read)
        m_veOperators.push_back(std::move(op));
    std::fflush(stdout);
    return result;
}

bool CPostProcessing::FromSettings(const QString& path)
{
    const QString remembered = m_strSettingsPath;
    m_strSettingsPath = path;
    m_bAppendOnly = true;
    const bool ok = FromSettings();
    m_bAppendOnly = false;
    m_strSettingsPath = remembered;
    return ok;
}
