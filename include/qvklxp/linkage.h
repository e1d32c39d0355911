/* What differs between compilers and systems. */
#ifndef QVKLXP_LINKAGE_H
#define QVKLXP_LINKAGE_H

#include <stddef.h>
#include <stdint.h>

#ifdef _WIN32
#define QVK_API
#define QVK_CALL __stdcall
#else
#define QVK_API __attribute__((visibility("default")))
#define QVK_CALL
#endif

/* Lets C++ see the constants as the uint32_t that the functions take. */
#if defined(__cplusplus) && __cplusplus >= 201103L
#define QVK_U32 : uint32_t
#else
#define QVK_U32
#endif

/* One UTF-16 unit. */
#ifdef _WIN32
typedef wchar_t QvkWideChar;
#elif defined(__cplusplus) && __cplusplus >= 201103L
typedef char16_t QvkWideChar;
#else
typedef uint16_t QvkWideChar;
#endif

#endif
