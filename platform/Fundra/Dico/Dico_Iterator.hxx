// Walks the keys and items of a dictionary in its order (increasing byte
// order of the keys).
//
// The iterator keeps the dictionary alive.  Adding keys during a walk is
// allowed (a new key is visited when it comes after the current one);
// removing the current key ends the validity of the iterator.
#ifndef Dico_Iterator_HeaderFile
#define Dico_Iterator_HeaderFile

#include <Standard_NoMoreObject.hxx>
#include <Standard_NoSuchObject.hxx>
#include <TCollection_AsciiString.hxx>

template <class Dictionary>
class Dico_Iterator
{
public:
  DEFINE_STANDARD_ALLOC

  typedef typename Dictionary::value_type value_type;

  // An iterator on nothing: More() is false.
  Dico_Iterator() = default;
  explicit Dico_Iterator(const Standard_Handle<Dictionary>& theDictionary) { Initialize(theDictionary); }

  // Starts a walk of theDictionary (a null handle gives an empty walk).
  void Initialize(const Standard_Handle<Dictionary>& theDictionary)
  {
    myDictionary = theDictionary;
    myIsValid    = !myDictionary.IsNull();
    if (myIsValid)
      myCurrent = myDictionary->Items().begin();
  }

  Standard_Boolean More() const { return myIsValid && myCurrent != myDictionary->Items().end(); }

  void Next()
  {
    if (!More())
      Standard_NoMoreObject::Raise("Dico_Iterator::Next");
    ++myCurrent;
  }

  const TCollection_AsciiString& Name() const
  {
    if (!More())
      Standard_NoSuchObject::Raise("Dico_Iterator::Name");
    return myCurrent->first;
  }

  const value_type& Value() const
  {
    if (!More())
      Standard_NoSuchObject::Raise("Dico_Iterator::Value");
    return myCurrent->second;
  }

private:
  Standard_Handle<Dictionary>                 myDictionary;
  typename Dictionary::map_type::const_iterator myCurrent;
  Standard_Boolean                            myIsValid = Standard_False;
};

#endif
