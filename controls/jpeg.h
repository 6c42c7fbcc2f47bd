// SPDX-License-Identifier: MIT
// Decoding the built-in JPEG pictures with libjpeg.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace controls {

// Decodes a baseline or progressive JPEG into an RGB image. A damaged or truncated picture, or
// one whose pixels cannot be allocated, gives a null image and, when asked, the reason.
QImage decodeJpeg(const QByteArray& data, QString* error = nullptr);

// The picture built into the program under the given resource path (":/pictures/…"),
// decoded once and kept.
QImage picture(const QString& path);

} // namespace controls
