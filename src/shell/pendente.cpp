// Keeps the library linkable until it has sources.
