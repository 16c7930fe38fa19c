/*
 * stub.cpp --
 *
 *	Keeps the stand-in library non-empty until its parts exist.
 */
namespace pm {
int libraryPresent = 1;
}
