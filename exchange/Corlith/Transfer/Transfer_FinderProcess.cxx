/*
 * Defines the run-time type by which an actor downcasts its process to Transfer_FinderProcess.
 */
#include <Transfer_FinderProcess.hxx>

IMPLEMENT_STANDARD_RTTI(Transfer_FinderProcess, Transfer_ProcessForFinder)
