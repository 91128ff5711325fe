/*
 * Defines the run-time type of Transfer_Finder; hashing and comparison are left to derived
 * mappers.
 */
#include <Transfer_Finder.hxx>

IMPLEMENT_STANDARD_RTTI(Transfer_Finder, Standard_Transient)
