// SPDX-License-Identifier: MIT
#include "controls/jpeg.h"

#include <QFile>
#include <QHash>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace controls {

namespace {
    // libjpeg reports errors by calling error_exit, which by default ends the process.
    // Here it jumps back to the decoder instead; a warning (a truncated file, a corrupt
    // segment) is treated as a failure too.
    struct ErrorManager {
        jpeg_error_mgr base;
        std::jmp_buf jump;
        char message[JMSG_LENGTH_MAX];
    };

    [[noreturn]] void onError(j_common_ptr info)
    {
        auto* manager = reinterpret_cast<ErrorManager*>(info->err);
        (*info->err->format_message)(info, manager->message);
        std::longjmp(manager->jump, 1);
    }

    void onMessage(j_common_ptr info, int level)
    {
        if (level < 0)
            onError(info);
    }

    bool decodeInto(
        jpeg_decompress_struct& info, ErrorManager& errors, const QByteArray& data, QImage& image)
    {
        // Nothing with a destructor lives in this frame: longjmp may leave it.
        if (setjmp(errors.jump))
            return false;
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()),
            static_cast<unsigned long>(data.size()));
        jpeg_read_header(&info, TRUE);
        info.out_color_space = JCS_RGB;
        jpeg_start_decompress(&info);
        image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
            QImage::Format_RGB888);
        if (image.isNull()) {
            // QImage could not allocate the pixels: there is no row to decode into.
            std::snprintf(errors.message, sizeof errors.message,
                "not enough memory for the picture's %ux%u pixels", info.output_width,
                info.output_height);
            jpeg_abort_decompress(&info);
            return false;
        }
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
        return true;
    }
} // namespace

QImage decodeJpeg(const QByteArray& data, QString* error)
{
    jpeg_decompress_struct info {};
    ErrorManager errors {};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.emit_message = onMessage;

    QImage image;
    const bool ok = !data.isEmpty() && decodeInto(info, errors, data, image);
    jpeg_destroy_decompress(&info);
    if (ok)
        return image;
    if (error)
        *error = data.isEmpty() ? QStringLiteral("empty picture")
                                : QString::fromLocal8Bit(errors.message);
    return {};
}

QImage picture(const QString& path)
{
    static QHash<QString, QImage> cache;
    auto found = cache.constFind(path);
    if (found != cache.constEnd())
        return *found;
    QFile file(path);
    QImage image;
    if (file.open(QIODevice::ReadOnly))
        image = decodeJpeg(file.readAll());
    cache.insert(path, image);
    return image;
}

} // namespace controls
