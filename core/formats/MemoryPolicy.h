#pragma once

// Opening a large game allocates and frees blocks of many megabytes. By default the C library
// hands such blocks back to the system at once and faults them in again on the next opening,
// which made a file twice as large take four to five times as long. The programs keep freed
// memory for reuse instead; call once at start, before the first large allocation.
void KeepFreedMemoryForReuse();
