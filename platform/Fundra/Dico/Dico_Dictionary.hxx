// A dictionary from text keys to items, shared by handle.
//
// Keys are compared byte by byte and may be of any length (a key of several
// hundred characters is an ordinary key).  A key is created by SetItem or
// NewItem; NewItem gives a new key a default-built item (0 for an integer,
// a null handle for a handle).  Walking a dictionary (Dico_Iterator) visits
// the keys in increasing byte order, so two dictionaries holding the same
// keys are walked in the same order.
//
// A named dictionary is declared in one line of its header and one of its
// source:
//   DEFINE_DICTIONARY(Dico_DictionaryOfInteger, Standard_Integer)
//   IMPLEMENT_DICTIONARY(Dico_DictionaryOfInteger)
#ifndef Dico_Dictionary_HeaderFile
#define Dico_Dictionary_HeaderFile

#include <MMgt_TShared.hxx>
#include <Standard_NoSuchObject.hxx>
#include <TCollection_AsciiString.hxx>

#include <map>

template <class TheItem>
class Dico_Dictionary : public MMgt_TShared
{
public:
  typedef TheItem                                    value_type;
  typedef std::map<TCollection_AsciiString, TheItem> map_type;

  Standard_Boolean HasItem(const TCollection_AsciiString& theName) const
  {
    return myItems.find(theName) != myItems.end();
  }

  // The item of theName; Standard_NoSuchObject when the key is absent.
  const TheItem& Item(const TCollection_AsciiString& theName) const { return find(theName); }

  // Copies the item of theName into theItem; false (theItem unchanged) when absent.
  Standard_Boolean GetItem(const TCollection_AsciiString& theName, TheItem& theItem) const
  {
    const auto anIt = myItems.find(theName);
    if (anIt == myItems.end())
      return Standard_False;
    theItem = anIt->second;
    return Standard_True;
  }

  // Binds theName to theItem, replacing any former item.
  void SetItem(const TCollection_AsciiString& theName, const TheItem& theItem)
  {
    myItems[theName] = theItem;
  }

  // The item of theName, created with a default-built item when the key is
  // new; theExisted tells whether the key was already there.
  TheItem& NewItem(const TCollection_AsciiString& theName, Standard_Boolean& theExisted)
  {
    const auto aResult = myItems.try_emplace(theName);
    theExisted         = !aResult.second;
    return aResult.first->second;
  }
  TheItem& NewItem(const TCollection_AsciiString& theName)
  {
    return myItems.try_emplace(theName).first->second;
  }

  // Removes theName; false when it was absent.
  Standard_Boolean RemoveItem(const TCollection_AsciiString& theName)
  {
    return myItems.erase(theName) != 0;
  }

  void Clear() { myItems.clear(); }
  Standard_Boolean IsEmpty() const noexcept { return myItems.empty(); }
  Standard_Integer Extent() const noexcept { return static_cast<Standard_Integer>(myItems.size()); }

  // The keys and items in walking order.
  const map_type& Items() const noexcept { return myItems; }

private:
  const TheItem& find(const TCollection_AsciiString& theName) const
  {
    const auto anIt = myItems.find(theName);
    if (anIt == myItems.end())
      Standard_NoSuchObject::Raise("Dico_Dictionary::Item : no such key");
    return anIt->second;
  }

  map_type myItems;
};

#define DEFINE_DICTIONARY(Class, ItemType)                                          \
  DEFINE_STANDARD_HANDLE(Class, MMgt_TShared)                                       \
  class Class : public Dico_Dictionary<ItemType>                                    \
  {                                                                                 \
  public:                                                                           \
    DEFINE_STANDARD_RTTI(Class)                                                     \
  };

#define IMPLEMENT_DICTIONARY(Class) IMPLEMENT_STANDARD_RTTI(Class, MMgt_TShared)

#endif
