/*
 * giflib_side.h --
 *
 *	What the format benchmark asks of giflib, kept apart from the
 *	toolkit's headers: writing its test picture as a GIF, and decoding
 *	a GIF with DGifSlurp.
 */
#ifndef BENCH_PHOTO_FORMATS_GIFLIB_SIDE_H
#define BENCH_PHOTO_FORMATS_GIFLIB_SIDE_H

/* Writes width x height colour indices (rows of bytes) with the palette
 * of 256 red, green, blue triples as a GIF89a file; false on failure. */
bool GiflibWrite(const char *path, int width, int height, const unsigned char *indices,
                 const unsigned char *palette);

/* Decodes the whole file with DGifSlurp; false on failure. */
bool GiflibSlurp(const char *path);

#endif
