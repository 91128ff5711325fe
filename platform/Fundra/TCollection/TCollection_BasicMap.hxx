// The untyped part of the kernel's hashed maps.
//
// The map keeps its number of buckets, its number of keys and its bucket
// storage: one table of chains (two for the indexed maps, the second one
// chaining the nodes by index).  Buckets are numbered 1 .. NbBuckets(), as
// the hashers' HashCode(key, NbBuckets()) gives them; the storage is made by
// the first resize, so an empty map holds none.
//
// Resize protocol, driven by the typed map:
//   if (Resizable()) ReSize(Extent());                 // before adding a key
//   ReSize(N):
//     if (BeginResize(N, aNewBuckets, aNewData1, aNewData2))
//     {
//       move every node to the head of its bucket chain in the new tables;
//       EndResize(N, aNewBuckets, aNewData1, aNewData2);
//     }
// BeginResize chooses the new number of buckets and allocates the new empty
// tables; EndResize installs them and releases the old ones.
#ifndef TCollection_BasicMap_HeaderFile
#define TCollection_BasicMap_HeaderFile

#include <TCollection_MapNode.hxx>

class TCollection_BasicMap
{
  friend class TCollection_BasicMapIterator;

public:
  DEFINE_STANDARD_ALLOC

  Standard_Integer NbBuckets() const noexcept { return myNbBuckets; }
  Standard_Integer Extent() const noexcept { return mySize; }
  Standard_Boolean IsEmpty() const noexcept { return mySize == 0; }

protected:
  // theSingle: one table of chains (false: two, for indexed maps).
  Standard_EXPORT TCollection_BasicMap(const Standard_Integer theNbBuckets,
                                       const Standard_Boolean theSingle);

  // Releases the bucket storage; the typed map has deleted its nodes.
  Standard_EXPORT ~TCollection_BasicMap();

  TCollection_BasicMap(const TCollection_BasicMap&)            = delete;
  TCollection_BasicMap& operator=(const TCollection_BasicMap&) = delete;

  // The map should grow before a key is added: it is empty (it may then
  // hold no storage), or it is not saturated and holds more keys than
  // buckets.
  Standard_Boolean Resizable() const noexcept
  {
    return IsEmpty() || (!mySaturated && mySize > myNbBuckets);
  }

  // Chooses the number of buckets for theN keys and allocates empty tables
  // for it; false when the map keeps its present storage.  Never shrinks a
  // map that has storage.  Raises Standard_OutOfMemory when the tables are
  // not obtained.
  Standard_EXPORT Standard_Boolean BeginResize(const Standard_Integer  theN,
                                               Standard_Integer&       theNewBuckets,
                                               TCollection_MapNode**&  theNewData1,
                                               TCollection_MapNode**&  theNewData2) const;

  // Installs the tables made by BeginResize and releases the old ones.
  Standard_EXPORT void EndResize(const Standard_Integer theN,
                                 const Standard_Integer theNewBuckets,
                                 TCollection_MapNode**  theNewData1,
                                 TCollection_MapNode**  theNewData2);

  void Increment() noexcept { ++mySize; }
  void Decrement() noexcept { --mySize; }

  // Releases the bucket storage and sets the count to 0; the typed map has
  // deleted its nodes.  The number of buckets is kept.
  Standard_EXPORT void Destroy();

  TCollection_MapNode** myData1;
  TCollection_MapNode** myData2;

private:
  Standard_Integer myNbBuckets;
  Standard_Integer mySize;
  Standard_Boolean isDouble;
  Standard_Boolean mySaturated;
};

#endif
