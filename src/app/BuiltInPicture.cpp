/*
 * Decodes the JPEG held in the program's resources and turns a missing resource or a failed
 * decoding into an empty picture instead of an exception.
 */
#include "BuiltInPicture.h"

#include <QFile>

#include "exchange/JpegCodec.h"

Picture LoadBuiltInPicture()
{
    QFile resource(":/JPEG/DOGSURF");
    if (!resource.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = resource.readAll();
    try {
        return DecodeJpeg(reinterpret_cast<const unsigned char*>(bytes.constData()), std::size_t(bytes.size()),
                          "DOGSURF");
    } catch (const std::exception&) {
        return {};
    }
}
