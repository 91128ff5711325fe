#include <TopLoc_Location.hxx>

#include <cstring>
#include <functional>

TopLoc_Location::TopLoc_Location(const gp_Trsf& theT) : myTrsf(theT), myIsIdentity(theT.Form() == gp_Identity)
{
  if (myIsIdentity)
    myTrsf = gp_Trsf();
}

TopLoc_Location TopLoc_Location::Inverted() const
{
  if (myIsIdentity)
    return *this;
  return TopLoc_Location(myTrsf.Inverted());
}

TopLoc_Location TopLoc_Location::Multiplied(const TopLoc_Location& theOther) const
{
  if (theOther.myIsIdentity)
    return *this;
  if (myIsIdentity)
    return theOther;
  return TopLoc_Location(myTrsf.Multiplied(theOther.myTrsf));
}

Standard_Boolean TopLoc_Location::IsEqual(const TopLoc_Location& theOther) const noexcept
{
  if (myIsIdentity || theOther.myIsIdentity)
    return myIsIdentity == theOther.myIsIdentity;
  if (myTrsf.Form() != theOther.myTrsf.Form() || myTrsf.ScaleFactor() != theOther.myTrsf.ScaleFactor())
    return Standard_False;
  for (Standard_Integer r = 1; r <= 3; ++r)
    for (Standard_Integer c = 1; c <= 4; ++c)
      if (myTrsf.Value(r, c) != theOther.myTrsf.Value(r, c))
        return Standard_False;
  return Standard_True;
}

Standard_Integer TopLoc_Location::HashCode(const Standard_Integer theUpper) const noexcept
{
  std::size_t aHash = 0;
  if (!myIsIdentity)
  {
    const std::hash<double> aHasher;
    for (Standard_Integer r = 1; r <= 3; ++r)
      for (Standard_Integer c = 1; c <= 4; ++c)
      {
        const double aValue = myTrsf.Value(r, c) + 0.0; // -0.0 and 0.0 hash alike
        aHash = aHash * 31u + aHasher(aValue);
      }
  }
  return static_cast<Standard_Integer>(aHash % static_cast<std::size_t>(theUpper)) + 1;
}

void TopLoc_Location::Dump(Standard_OStream& theS) const
{
  if (myIsIdentity)
  {
    theS << "identity";
    return;
  }
  for (Standard_Integer r = 1; r <= 3; ++r)
  {
    theS << (r == 1 ? "(" : " (");
    for (Standard_Integer c = 1; c <= 4; ++c)
      theS << (c == 1 ? "" : " ") << myTrsf.Value(r, c);
    theS << ")";
  }
}
