// Insertion-ordered set of handles, compared by the identity of their object.
#ifndef TColStd_IndexedMapOfTransient_HeaderFile
#define TColStd_IndexedMapOfTransient_HeaderFile
#include <TCollection_IndexedMap.hxx>
#include <TColStd_MapTransientHasher.hxx>
DEFINE_INDEXEDMAP(TColStd_IndexedMapOfTransient, TColStd_IndexedMapNodeOfIndexedMapOfTransient,
                  Handle(Standard_Transient), TColStd_MapTransientHasher)
#endif
