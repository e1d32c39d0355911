/* QvkLXParse: camera-related documents as numbered properties. A host includes only this file.
 *
 * Order      QvkLxpInitialize; create calls; property calls and QvkLxpReflectProperty;
 *            QvkLxpRelease for each handle; QvkLxpTerminate.
 * Results    Every function returns a status (status.h), except QvkLxpRetain and QvkLxpRelease.
 *            Create and property calls give kErrWrongState while the library is not initialised.
 * Ownership  A create call hands out one reference, and leaves *out null when it fails. A handle
 *            must not be used after its last release. Host buffers and callback contexts stay the
 *            host's, and must outlive the handle made from them.
 * Sizes      Ask QvkLxpGetPropertySize, then pass a buffer of exactly that size. The size of a text
 *            counts its NUL. No byte beyond a given size is touched. A null output pointer, or null
 *            data with a size other than 0, gives kErrInvalidParameter.
 * Values     Numbers are in the machine's byte order. Text is in the ANSI code page, which on Linux
 *            is UTF-8.
 * Threads    All work runs on the calling thread. Different handles may be used at the same time,
 *            one handle by one thread at a time. QvkLxpInitialize and QvkLxpTerminate must not
 *            overlap any other call.
 */
#ifndef QVKLXP_QVKLXP_H
#define QVKLXP_QVKLXP_H

#include "camera_models.h"
#include "flash_properties.h"
#include "linkage.h"
#include "profile_properties.h"
#include "properties.h"
#include "status.h"
#include "types.h"
#include "xmp_properties.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Starts the library and loads the colour module that lies beside it, if there is one.
 * A second call gives kErrWrongState. */
QVK_API uint32_t QVK_CALL QvkLxpInitialize(void);

/* Stops the library; always succeeds. Handles that are still alive can afterwards be retained,
 * written back and released, and nothing else. */
QVK_API uint32_t QVK_CALL QvkLxpTerminate(void);

/* Returns the new reference count; kRefCountInvalid for a null handle or a count at 65,535. */
QVK_API uint32_t QVK_CALL QvkLxpRetain(QvkLxpRef ref);

/* Returns the references left; kRefCountInvalid for a null handle. The last release closes the
 * document without saving it. */
QVK_API uint32_t QVK_CALL QvkLxpRelease(QvkLxpRef ref);

/* Opens a file, by a path of at most 255 bytes. The kind is the extension after the path's last
 * '.', in any case; ".FLASHSETTING" counts as ".STB". A path of no kind gives kErrUnknownFormat,
 * and no file is made or emptied for it. The file stays open until the last release: readers share
 * it, and a writer has it alone. */
QVK_API uint32_t QVK_CALL QvkLxpCreateRef(const char* path, uint32_t disposition, uint32_t access,
                                          QvkLxpRef* out);

/* The same for a path of at most 255 UTF-16 units, except that a kind which begins at the FIRST
 * '.' of the file's name goes before the extension: "a.tcd.bak" is a TCD document. */
QVK_API uint32_t QVK_CALL QvkLxpCreateRefEx(const QvkWideChar* path, uint32_t disposition,
                                            uint32_t access, QvkLxpRef* out);

/* Makes flash settings, a colour profile or XMP metadata that belong to no file. */
QVK_API uint32_t QVK_CALL QvkLxpCreateEmptyRef(uint32_t kindCode, uint32_t cameraModelId,
                                               QvkLxpRef* out);

/* Opens a document through the host's callbacks. The record itself is copied. */
QVK_API uint32_t QVK_CALL QvkLxpCreateRefWithStream(const StreamCallbacks* callbacks,
                                                    uint32_t kindCode, QvkLxpRef* out);

/* Opens the document in a host buffer; a write-back goes into the same buffer, which cannot grow.
 * reserved is ignored. *out stays as it was when the buffer is null or empty, or when memory runs
 * out before the buffer is looked at. */
QVK_API uint32_t QVK_CALL QvkLxpCreateRefFromUserBuffer(void* buffer, uint32_t size,
                                                        uint32_t kindCode, uint32_t reserved,
                                                        QvkLxpRef* out);

/* Gives a property's data type and its size in bytes. param is 0 unless the property says
 * otherwise. */
QVK_API uint32_t QVK_CALL QvkLxpGetPropertySize(QvkLxpRef ref, uint32_t id, uint32_t param,
                                                uint32_t* dataType, uint32_t* size);

/* Fills the buffer with zeros, then copies the property's value into it. */
QVK_API uint32_t QVK_CALL QvkLxpGetPropertyData(QvkLxpRef ref, uint32_t id, uint32_t param,
                                                uint32_t size, void* data);

/* Changes the document in memory. */
QVK_API uint32_t QVK_CALL QvkLxpSetPropertyData(QvkLxpRef ref, uint32_t id, uint32_t param,
                                                uint32_t size, const void* data);

/* Gives the values that a property may take. Only flash settings made by QvkLxpCreateEmptyRef
 * have descriptions; every other document gives kErrNotSupported. */
QVK_API uint32_t QVK_CALL QvkLxpGetPropertyDesc(QvkLxpRef ref, uint32_t id, PropertyDesc* desc);

/* Writes the document back to the file or stream it was opened from, which is never shortened.
 * Returns the stream's status when the write fails. */
QVK_API uint32_t QVK_CALL QvkLxpReflectProperty(QvkLxpRef ref);

#ifdef __cplusplus
}
#endif

#endif
