// The results of a write-side transfer process, keyed by finders.
#ifndef Transfer_IteratorOfProcessForFinder_HeaderFile
#define Transfer_IteratorOfProcessForFinder_HeaderFile

#include <Transfer_Finder.hxx>
#include <Transfer_GenResultIterator.hxx>

using Transfer_IteratorOfProcessForFinder = Transfer_GenResultIterator<Handle(Transfer_Finder)>;

#endif
