#pragma once
// What a window takes from a drag and drop: the first local file among the dragged items.

#include <QMimeData>
#include <QString>
#include <QUrl>

// The first local file among what is dragged; empty when there is none (text, remote addresses).
inline QString DroppedFileName(const QMimeData* data)
{
    if (data == nullptr || !data->hasUrls())
        return {};
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return {};
}
