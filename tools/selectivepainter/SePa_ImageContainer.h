// The four composite images of the selective painter: image n belongs to
// Composite mask n and has the masks' size. An image shows the grey
// checkerboard until a picture is loaded into it (then it is occupied).
#pragma once

#include "SePa_BufferContainer.h"
#include "SePa_Exceptions.h"
#include "SePa_Param.h"

#include <QObject>
#include <QStringList>

#include <array>
#include <memory>

class QSettings;

using CSePa_ImageBuffer = CSePa_Buffer<Helper::CRGB48Buffer, SSePa_BufferParam>;

class CSePa_ImageContainer : public QObject, public CSePa_BufferContainer<CSePa_ImageBuffer>
{
    Q_OBJECT

public:
    static inline const QString ID_COMPOSITE_IMAGE = QStringLiteral("CompositeImage");
    static inline const QString ID_COMPOSITE_RESOLUTION = QStringLiteral("CompositeImageResolution");

    explicit CSePa_ImageContainer(CSelectivePainter* painter);
    ~CSePa_ImageContainer() override;

    // At another size than before, occupied images are scaled to it;
    // the others come back as checkerboards.
    void tCreateImages(const Helper::CSize& size);
    void DestroyImages();
    void tInit();
    void Exit() {}
    void Reset() {}

    CSePa_ImageBuffer& AccessCompositeImageBuffer(unsigned index);

    QString FilePath(const QString& folder, const QString& word, unsigned index) const;
    void tSave(QSettings& settings, const QString& folder);
    QStringList tLoad(QSettings& settings, const QString& folder, const SSePa_Version& version);

protected:
    std::vector<STarget> GeometryTargets(const SSePa_BufferDesc& desc) override;
    void GeometryDone(ETask) override {}
    const char* StoreName() const override { return "CSePa_ImageContainer"; }

private:
    std::array<std::unique_ptr<CSePa_ImageBuffer>, 4> m_apCompositeImageBuffer;
    std::unique_ptr<CSePa_ImageBuffer> m_pSpareBuffer;
};
