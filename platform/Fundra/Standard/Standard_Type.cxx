/*
 * Builds and queries run-time class descriptors. Both constructors flatten the inheritance chain
 * into one list, nearest ancestor first, so the SubType tests are a plain scan with no recursion
 * through parents. The list holds handles, so a descriptor keeps its ancestors' descriptors alive.
 * Parent descriptors must be complete before a child is built, because the child copies their list
 * once.
 */
#include <Standard_Type.hxx>

#include <Standard_DefineHandle.hxx>

#include <cstring>

namespace
{
// Returns a new[] copy that the descriptor owns and its destructor frees; a null name becomes an
// empty string, so myName is never null.
char* copyName(const Standard_CString theName)
{
  const char*       aName = theName != nullptr ? theName : "";
  const std::size_t aLen  = std::strlen(aName);
  char*             aCopy = new char[aLen + 1];
  // The extra byte carries the terminating zero.
  std::memcpy(aCopy, aName, aLen + 1);
  return aCopy;
}
} // namespace

Standard_Type::Standard_Type(const Standard_CString      theName,
                             const Standard_Size         theSize,
                             const Handle_Standard_Type& theParent)
    : myName(copyName(theName)),
      mySize(theSize),
      myNbParents(theParent.IsNull() ? 0 : 1)
{
  if (!theParent.IsNull())
  {
    myAncestors.reserve(theParent->myAncestors.size() + 1);
    // The parent goes in before its own ancestors to keep the nearest-first order: if B holds [A],
    // a class derived from B gets [B, A].
    myAncestors.push_back(theParent);
    myAncestors.insert(myAncestors.end(), theParent->myAncestors.begin(),
                       theParent->myAncestors.end());
  }
}

Standard_Type::Standard_Type(const Standard_CString      theName,
                             const Standard_Size         theSize,
                             const Standard_Integer      theNbParents,
                             const Handle_Standard_Type* theAncestors,
                             const Standard_Address)
    : myName(copyName(theName)),
      mySize(theSize),
      myNbParents(theNbParents)
{
  // Stops at the first null handle, so the caller's table must end with one; a null table gives no
  // ancestors.
  for (const Handle_Standard_Type* anIt = theAncestors; anIt != nullptr && !anIt->IsNull(); ++anIt)
    myAncestors.push_back(*anIt);
  // Caps the declared count by the ancestors found: 2 declared with 1 listed gives 1.
  if (myNbParents > NumberOfAncestor())
    myNbParents = NumberOfAncestor();
}

Standard_Type::~Standard_Type()
{
  delete[] myName;
}

const Handle_Standard_Type& Standard_Type::Parent() const noexcept
{
  // A static null handle gives root classes something that outlives the call to return by
  // reference.
  static const Handle_Standard_Type THE_NONE;
  return myAncestors.empty() ? THE_NONE : myAncestors.front();
}

Standard_Boolean Standard_Type::SubType(const Handle_Standard_Type& theOther) const
{
  if (theOther.IsNull())
    return Standard_False;
  if (theOther.get() == this)
    return Standard_True;
  for (const Handle_Standard_Type& anAncestor : myAncestors)
    if (anAncestor == theOther)
      return Standard_True;
  return Standard_False;
}

// Matches by text rather than identity, so a different descriptor with an equal name also counts.
Standard_Boolean Standard_Type::SubType(const Standard_CString theOtherName) const
{
  if (theOtherName == nullptr)
    return Standard_False;
  if (std::strcmp(myName, theOtherName) == 0)
    return Standard_True;
  for (const Handle_Standard_Type& anAncestor : myAncestors)
    if (std::strcmp(anAncestor->Name(), theOtherName) == 0)
      return Standard_True;
  return Standard_False;
}

void Standard_Type::Print(Standard_OStream& theStream) const
{
  theStream << myName;
}

IMPLEMENT_STANDARD_RTTI(Standard_Type, Standard_Transient)

Standard_OStream& operator<<(Standard_OStream& theStream, const Handle_Standard_Type& theType)
{
  if (theType.IsNull())
    theStream << "(null type)";
  else
    theType->Print(theStream);
  return theStream;
}
