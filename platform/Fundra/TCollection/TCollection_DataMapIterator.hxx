// Iterator over a TCollection_DataMap: every key and item once per walk, in
// an order fixed while the map is unchanged.
//
// Key and Value without a current node raise Standard_NoSuchObject with
// "TCollection_DataMapIterator::Key" and "TCollection_DataMapIterator::Value".
#ifndef TCollection_DataMapIterator_HeaderFile
#define TCollection_DataMapIterator_HeaderFile

#include <TCollection_BasicMapIterator.hxx>

#include <Standard_NoSuchObject.hxx>

template <class TheKey, class TheItem, class Hasher, class Node> class TCollection_DataMap;

template <class TheKey, class TheItem, class Hasher, class Node>
class TCollection_DataMapIterator : public TCollection_BasicMapIterator
{
public:
  typedef TCollection_DataMap<TheKey, TheItem, Hasher, Node> map_type;

  TCollection_DataMapIterator() noexcept {}
  TCollection_DataMapIterator(const map_type& theMap) : TCollection_BasicMapIterator(theMap) {}

  void Initialize(const map_type& theMap) { TCollection_BasicMapIterator::Initialize(theMap); }

  const TheKey& Key() const
  {
    if (myNode == nullptr)
      Standard_NoSuchObject::Raise("TCollection_DataMapIterator::Key");
    return static_cast<const Node*>(myNode)->Key();
  }

  const TheItem& Value() const
  {
    if (myNode == nullptr)
      Standard_NoSuchObject::Raise("TCollection_DataMapIterator::Value");
    return static_cast<const Node*>(myNode)->Value();
  }
};

#endif
