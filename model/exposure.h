// Pictures of the program. An exposure is one photograph held as RGB48
// pixels (three unsigned 16-bit values per pixel, rows top-down, no gaps) at
// full size and at a smaller preview size, with its file, its metadata, its
// flags within a series and, per pixel, an automatic and a manual weight for
// the HDR step.
//
// IExposure owns the two picture buffers; CExposure is one picture of a
// series; CExposureBatch the lighter picture of batch processing that keeps
// only the buffers of the current working size; CExposureSeries (its own
// header) derives from IExposure too and keeps its HDR result in them.
//
// "The current size" means the preview size while the preview mode of the
// model settings is on and the full size otherwise. Buffers are plain heap
// blocks (MP_malloc / free). A picture is used by one thread at a time.
#pragma once

#include <QImage>
#include <QMap>
#include <QPixmap>
#include <QString>
#include <QVector>

#include <cstdint>
#include <utility>

struct FIBITMAP;
struct MP_Params;
struct SRawLoadingOptions;

class IExposure
{
public:
    IExposure();
    IExposure(const IExposure&) = delete;
    IExposure& operator=(const IExposure&) = delete;
    virtual ~IExposure();

    // Allocates both picture buffers; reports a shortage of memory and returns false when one cannot be had
    // (buffers allocated before stay in their members).
    virtual bool CreateBuffer();
    virtual void ClearBuffer() {}

    // "Es steht nicht genügend Arbeitsspeicher zur Verfügung." as an error.
    static void SendOutOfMemMessage();

    // Fits a requested size (in: request, out: fitted) into a source size;
    // false only when no size was asked for (both sides not positive).
    static bool GetScaledSize(int& width, int& height, unsigned sourceWidth, unsigned sourceHeight);
    bool GetScaledSize(int& width, int& height) const;

    // Preview size of a width x height picture within the preview budget
    // (megapixels), truncated to whole pixels. Also stores the engine's
    // preview scaling factor.
    static void CalcPreviewSize(int width, int height, float megapixels, int& previewWidth, int& previewHeight);

    // Display pixmaps are made on the GUI thread only. The application
    // registers a maker that hands a worker's image to that thread; without
    // one a worker gets a null pixmap.
    using PixmapMaker = QPixmap (*)(const QImage& image);
    static void SetPixmapMaker(PixmapMaker maker);
    static QPixmap MakePixmap(const QImage& image);

    // An RGB48 picture for display, scaled as a whole to the target size
    // (halved until it fits the display limits), with the view gamma when
    // the options and the engine both ask for it. Null for an empty picture
    // or target.
    static QPixmap CreatePixmap(const unsigned short* buffer, unsigned width, unsigned height, unsigned targetWidth,
                                unsigned targetHeight);
    // This picture fitted into the requested size with its aspect ratio;
    // sizes of at least 500 x 500 come from the current buffer, smaller ones
    // from the preview. Without a requested size (both sides not positive)
    // it is the current size, and the display background takes the colour
    // of the picture's border.
    QPixmap CreatePixmap(int width, int height) const;

    // The picture rendered into the display buffer at the fitted target size
    // (into an image of its own while an earlier rendering is still held).
    static QImage RenderPicture(const unsigned short* buffer, int width, int height, int targetWidth,
                                int targetHeight);
    // The display background becomes the mean colour of the image's border.
    static void TakeBackgroundFromBorder(const QImage& image);

    // The histogram picture of an RGB48 picture at a target size, which is
    // limited to the picture's size: curves of luminance, red, green and
    // blue as switched on, counts summed when cumulative. A null image when
    // there is nothing to draw or no memory. The image is turned into a
    // pixmap on the GUI thread by the caller.
    static QImage CreateHistogram(const unsigned short* buffer, unsigned width, unsigned height, unsigned targetWidth,
                                  unsigned targetHeight, bool luminance, bool red, bool green, bool blue,
                                  bool cumulative);
    // This picture's histogram; both sizes negative: the current size. Sizes
    // of at least 500 x 500 count the current picture, smaller ones the
    // preview.
    QImage CreateHistogram(int width, int height, bool luminance, bool red, bool green, bool blue,
                           bool cumulative) const;

    int m_iWidth = -1;
    int m_iHeight = -1;
    unsigned short* m_pBuffer = nullptr;
    int m_iWidthPrev = -1;
    int m_iHeightPrev = -1;
    unsigned short* m_pBufferPrev = nullptr;

    // Live IExposure objects of every kind.
    static unsigned int m_uiInstances;
    static unsigned char sm_pbBackgroundColor[3];
    // The display buffer every rendering writes into, as large as the
    // largest rendering asked for since it was last released (with the last
    // picture, or when a series goes or changes its size).
    static QImage sm_pbRGBA;

protected:
    // Lets the display buffer go; images handed out keep their pixels.
    static void ReleaseDisplayImage();
    // A w x h image for a rendering to write into, rows packed: over the
    // display buffer (grown when it is smaller) while nobody holds an
    // earlier rendering, and keeping the buffer alive while it lives. Null
    // without memory. The caller holds the engine lock while it writes.
    static QImage DisplayImage(int w, int h);

    // Buffers of the current size.
    unsigned short* CurrentBuffer() const;
    int CurrentWidth() const;
    int CurrentHeight() const;
};

class CExposure : public IExposure
{
public:
    CExposure() = default;
    ~CExposure() override;

    bool CreateBuffer() override;
    void ClearBuffer() override;

    // Sets path and sizes from a loaded bitmap (no pixels read, bitmap not
    // kept); without a bitmap reports "Datei konnte nicht geladen werden.".
    virtual bool Load(const QString& path, FIBITMAP* bitmap);
    // Takes the bitmap over: allocates, converts, measures the luminance.
    virtual bool Prepare(FIBITMAP* bitmap, float luminance);
    // Fills the picture from the bitmap and releases the bitmap.
    virtual bool ConvertToExposure(FIBITMAP*& bitmap, float luminance);
    // Reads the picture's file again into the existing picture.
    bool Reload();

    // Converts any bitmap the library loads into RGB48 at `destination`
    // (width x height x 3 values, rows top-down). Types without a direct path
    // go through the library's own conversion first. False, with nothing
    // written, when the bitmap has no pixels or cannot be converted. With
    // `updateEngine` it also sets the engine's HDR-loaded mode and luminance
    // weights; loader threads pass false and leave those globals alone.
    static bool own_FreeImage_ConvertToRGB16(FIBITMAP* bitmap, unsigned short* destination, bool threaded,
                                             bool updateEngine = true);

    // The preview size from the full size and the engine's preview setting,
    // with new preview buffers and a cleared manual preview map. When one of
    // them cannot be had the shortage is reported and the picture is left
    // without any preview buffer.
    void RecalcPreview();
    // The automatic and manual weight maps of the current size together as
    // grey levels, fitted like CreatePixmap; null while a map is missing.
    QPixmap CreatePixmapFromWeightmap(int width, int height) const;
    static QString ExtractFileName(const QString& path);
    void SetFilePath(const QString& path);

    // Per-picture operations.
    void ReExpose(float exposureValue);
    void ReExposeRAWPrv(float previewLuminance);
    void BalanceLightShadow(float strength);
    bool Synthetic(const CExposure* source, float exposureValue);
    // Quarter turns and reflections of the picture and its manual weight
    // maps; false, with nothing changed, when the work buffer cannot be had.
    bool RotateRight();
    bool RotateLeft();
    bool Flip();
    bool Mirror();
    // Crops to x1 <= x < x2, y1 <= y < y2; false, with nothing changed, for
    // a rectangle outside the picture or a preview that cannot be allocated.
    bool Resize(int x1, int y1, int x2, int y2, bool highQuality);

    // Metadata.
    std::pair<QMap<unsigned, QString>, QMap<unsigned, QString>> GetExif();
    void LoadExif();
    void ParseExif(FIBITMAP* bitmap);
    void ParseMetadata(FIBITMAP* bitmap, const char* title, int model);
    void SetDateTime(FIBITMAP* bitmap);
    void SetGPSData(const QString& latitudeRef, const QString& longitudeRef, const QString& latitude,
                    const QString& longitude);
    QString GetGPSNSvalue() const;
    QString GetGPSWEvalue() const;
    // Capture time in seconds from 1980-01-01 for a "DateTime" text; -1
    // when it does not parse into the years 1980..2054.
    static std::int64_t DateTimeSeconds(const QString& text);
    // The exposure-time evaluation: seconds, and the text the table shows.
    static float ExposureTimeSeconds(const QString& text, QString* shownText);

    void SetISOSpeedRatings(int v) { m_iISOSpeedRatings = v; }
    void SetSourceDPIValue(int v) { m_iSourceDPIValue = v; }
    void SetDestDPIValue(int v) { m_iDestDPIValue = v; }
    void SetExposureTime(float v) { m_fExposureTime = v; }
    void SetExposureTimeString(const QString& v) { m_strExposureTime = v; }
    void SetFNumber(const QString& v) { m_strFNumber = v; }
    void SetCameraModel(const QString& v) { m_strCameraModel = v; }
    void SetCameraMaker(const QString& v) { m_strCameraMaker = v; }
    void SetFocalLength(const QString& v) { m_strFocalLength = v; }
    void SetDateTimeOriginalString(const QString& v) { m_strDateTimeOriginal = v; }
    void SetDateTimeString(const QString& v) { m_strDateTime = v; }

    QString m_strFilePath;
    QString m_strFileName;
    QMap<unsigned, QString> m_mapExifTitles;
    QMap<unsigned, QString> m_mapExifTables;
    bool m_bExifLoaded = false;
    float m_fAvgLuminance = 0.0f;
    float m_fGlobalWeight = 0.5f;
    // 64 bits: the accepted years run to 2054, past the 32-bit second count.
    std::int64_t m_iDateTime = -1;
    int m_iISOSpeedRatings = -1;
    int m_iSourceDPIValue = 0;
    int m_iDestDPIValue = 0;
    QString m_strCameraMaker = QStringLiteral("");
    QString m_strCameraModel = QStringLiteral("");
    QString m_strFNumber = QStringLiteral("");
    float m_fExposureTime = 0.0f;
    QString m_strExposureTime = QStringLiteral("");
    QString m_strGPSLatitudeRef = QStringLiteral("");
    QString m_strGPSLongitudeRef = QStringLiteral("");
    QString m_strGPSLatitude = QStringLiteral("");
    QString m_strGPSLongitude = QStringLiteral("");
    QString m_strDateTime = QStringLiteral("");
    QString m_strDateTimeOriginal = QStringLiteral("");
    QString m_strFocalLength = QStringLiteral("");
    unsigned short* m_pAWeightBuffer = nullptr;
    unsigned short* m_pMWeightBuffer = nullptr;
    unsigned short* m_pAWeightBufferPrev = nullptr;
    unsigned short* m_pMWeightBufferPrev = nullptr;
    bool m_bMWeightCleared = false;
    bool m_bMaster = false;
    bool m_bDark = false;
    bool m_bFlat = false;
    bool m_bActive = true;
    bool m_bSynthetic = false;
    float m_fExposureValue = 0.5f;
    bool m_bSyntheticPrev = false;
    // The last conversion found no pixels it could read (not a memory shortage).
    bool m_bUnreadable = false;

protected:
    // The message "<file name>: <text>" in the context "IExposure".
    void SendFileMessage(int category, int level, const char* text) const;
    // A new automatic map, and the manual map when missing; false (reported)
    // when one cannot be had.
    static bool AllocateWeightMaps(unsigned short*& automatic, unsigned short*& manual, int width, int height);
    // Frees the picture buffers and automatic weight maps; the manual maps stay.
    void FreeConvertedBuffers();
    // Runs a kernel in place over a picture buffer, no progress.
    static int RunKernelInPlace(const char* name, unsigned short* buffer, int width, int height, MP_Params& params);
    // The standard record header: loop step, luminance weights, preview
    // scaling factor of this picture, kernel exponent.
    void FillStandardHeader(MP_Params& params) const;
    // The high and ultra noise reduction of the RAW loading options. False
    // when the picture stayed as it was: no usable strength, or the kernel
    // failed (which leaves its destination untouched).
    bool DeNoiseHighQuality(const SRawLoadingOptions& raw);

private:
    enum class EGeometry { RotateRight, RotateLeft, Flip, Mirror };
    bool Transform(EGeometry kind);
};

class CExposureBatch : public CExposure
{
public:
    bool CreateBuffer() override;
    void ClearBuffer() override;
    bool Load(const QString& path, FIBITMAP* bitmap) override;
    bool Prepare(FIBITMAP* bitmap, float luminance) override;
    bool ConvertToExposure(FIBITMAP*& bitmap, float luminance) override;
};

// One loaded file on its way into a series.
struct SExposure
{
    QString m_strPath;
    FIBITMAP* m_pBitmap = nullptr;
    // Average luminance of a RAW file's embedded preview; -1 not measured.
    float m_fLuminance = -1.0f;
};
