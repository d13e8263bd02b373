#pragma once

namespace common_messages {

// Registers the record library's types with the meta-type system: the field type "WORD" (as the
// 16-bit unsigned integer) and every record class by value and by pointer under its full name. Every
// record calls it when it is made; the data packets by value only, and their sources call it. Safe
// to call often and from several threads.
void registerRecordMetaTypes();

} // namespace common_messages
