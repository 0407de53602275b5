/* payload_blob.cpp: embeds the document (RIVIDI_DOCUMENT_FILE) and, right behind its last byte,
   the payload (RIVIDI_PAYLOAD_FILE: the payload record or the chunk itself), both made by the build.
   The payload's length is fixed here, when the module is built: payload_end - payload_start. */
#include "payload_blob.h"

#if defined(_WIN32) && !defined(_WIN64)
#define BLOB_SYMBOL(name) "_" #name
#define BLOB_SECTION ".section .rdata,\"dr\"\n"
#define BLOB_HIDDEN(name) ""
#else
#define BLOB_SYMBOL(name) #name
#define BLOB_SECTION ".section .rodata\n"
#define BLOB_HIDDEN(name) ".hidden " #name "\n"
#endif

__asm__(BLOB_SECTION
        ".balign 4\n"
        ".globl " BLOB_SYMBOL(document_text) "\n"
        ".globl " BLOB_SYMBOL(payload_start) "\n"
        ".globl " BLOB_SYMBOL(payload_end) "\n"
        BLOB_HIDDEN(document_text) BLOB_HIDDEN(payload_start) BLOB_HIDDEN(payload_end)
        BLOB_SYMBOL(document_text) ":\n"
        ".incbin \"" RIVIDI_DOCUMENT_FILE "\"\n"
        BLOB_SYMBOL(payload_start) ":\n"
        ".incbin \"" RIVIDI_PAYLOAD_FILE "\"\n"
        BLOB_SYMBOL(payload_end) ":\n"
        ".text\n");
