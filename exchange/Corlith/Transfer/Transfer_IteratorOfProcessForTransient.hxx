// The results of a read-side transfer process, keyed by transients.
#ifndef Transfer_IteratorOfProcessForTransient_HeaderFile
#define Transfer_IteratorOfProcessForTransient_HeaderFile

#include <Standard_Transient.hxx>
#include <Transfer_GenResultIterator.hxx>

using Transfer_IteratorOfProcessForTransient = Transfer_GenResultIterator<Handle(Standard_Transient)>;

#endif
