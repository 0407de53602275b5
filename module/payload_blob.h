/* payload_blob.h: the stored action description document and, directly behind it, the stored payload:
   the payload record (jc_record.h), or, for a release that loads its chunk in place, the chunk itself. */
#ifndef RIVIDI_PAYLOAD_BLOB_H
#define RIVIDI_PAYLOAD_BLOB_H

extern "C" const unsigned char document_text[];
extern "C" const unsigned char payload_start[];
extern "C" const unsigned char payload_end[];

#endif
