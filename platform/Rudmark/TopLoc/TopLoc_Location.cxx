/*
 * Holds a placement as one shared pointer to a constant transformation, null for the identity.
 * Products and inverses build new placements and leave their operands alone, so copies can share
 * one.
 */
#include <TopLoc_Location.hxx>

#include <cstring>
#include <functional>

namespace
{
// Transformation returns a reference, so the identity needs an object that outlives the call.
const gp_Trsf THE_IDENTITY;
// Relative rounding below which a product of placements is the identity.
const Standard_Real THE_SNAP = 1.0e-14;
} // namespace

TopLoc_Location::TopLoc_Location(const gp_Trsf& theT)
{
  if (theT.Form() != gp_Identity)
    myPlacement = std::make_shared<const Placement>(Placement{theT, nullptr});
}

const gp_Trsf& TopLoc_Location::Transformation() const noexcept
{
  return myPlacement ? myPlacement->trsf : THE_IDENTITY;
}

TopLoc_Location TopLoc_Location::Inverted() const
{
  if (!myPlacement)
    return *this;
  // Returning the stored pointer avoids the rounding of a second inversion, and IsEqual then
  // succeeds on its pointer test.
  if (myPlacement->inverseOf)
    return TopLoc_Location(myPlacement->inverseOf);
  const gp_Trsf anInverse = myPlacement->trsf.Inverted();
  if (anInverse.Form() == gp_Identity)
    return TopLoc_Location();
  // Only the inverse points to its source, never the other way, so the two form no ownership
  // cycle.
  return TopLoc_Location(std::make_shared<const Placement>(Placement{anInverse, myPlacement}));
}

TopLoc_Location TopLoc_Location::Multiplied(const TopLoc_Location& theOther) const
{
  if (!theOther.myPlacement)
    return *this;
  if (!myPlacement)
    return theOther;
  const gp_Trsf aProduct = myPlacement->trsf.Multiplied(theOther.myPlacement->trsf);
  // A placement undone by its inverse (L * L^-1, as a sub-shape stored in a
  // placed container gets it back) is the identity, not a rounded copy of it.
  const Standard_Real aScale =
    1.0 + myPlacement->trsf.TranslationPart().Modulus() + theOther.myPlacement->trsf.TranslationPart().Modulus();
  Standard_Boolean isIdentity = Abs(aProduct.ScaleFactor() - 1.0) <= THE_SNAP;
  for (Standard_Integer r = 1; r <= 3 && isIdentity; ++r)
    for (Standard_Integer c = 1; c <= 4 && isIdentity; ++c)
    {
      const Standard_Real anIdeal = (r == c) ? 1.0 : 0.0;
      // The translation column may be off in proportion to the lengths involved: two translations
      // of 1000 give aScale 2001 and a limit near 2e-11, while the other columns keep 1e-14.
      isIdentity = Abs(aProduct.Value(r, c) - anIdeal) <= THE_SNAP * (c == 4 ? aScale : 1.0);
    }
  return isIdentity ? TopLoc_Location() : TopLoc_Location(aProduct);
}

Standard_Boolean TopLoc_Location::IsEqual(const TopLoc_Location& theOther) const noexcept
{
  if (myPlacement == theOther.myPlacement)
    return Standard_True;
  if (!myPlacement || !theOther.myPlacement)
    return Standard_False;
  const gp_Trsf& aT = myPlacement->trsf;
  const gp_Trsf& aO = theOther.myPlacement->trsf;
  if (aT.Form() != aO.Form() || aT.ScaleFactor() != aO.ScaleFactor())
    return Standard_False;
  // Entries are compared exactly because HashCode hashes exact values; a tolerance here would let
  // equal locations hash differently.
  for (Standard_Integer r = 1; r <= 3; ++r)
    for (Standard_Integer c = 1; c <= 4; ++c)
      if (aT.Value(r, c) != aO.Value(r, c))
        return Standard_False;
  return Standard_True;
}

Standard_Integer TopLoc_Location::HashCode(const Standard_Integer theUpper) const noexcept
{
  std::size_t aHash = 0;
  if (myPlacement)
  {
    const std::hash<double> aHasher;
    for (Standard_Integer r = 1; r <= 3; ++r)
      for (Standard_Integer c = 1; c <= 4; ++c)
      {
        const double aValue = myPlacement->trsf.Value(r, c) + 0.0; // -0.0 and 0.0 hash alike
        aHash = aHash * 31u + aHasher(aValue);
      }
  }
  // The remainder is 0 to theUpper - 1, so a hash of 23 with theUpper 10 gives 4, and the identity
  // gives 1. theUpper must be above zero.
  return static_cast<Standard_Integer>(aHash % static_cast<std::size_t>(theUpper)) + 1;
}

void TopLoc_Location::Dump(Standard_OStream& theS) const
{
  if (!myPlacement)
  {
    theS << "identity";
    return;
  }
  for (Standard_Integer r = 1; r <= 3; ++r)
  {
    // All rows stay on one line: a shift of 5 along x prints (1 0 0 5) (0 1 0 0) (0 0 1 0).
    theS << (r == 1 ? "(" : " (");
    for (Standard_Integer c = 1; c <= 4; ++c)
      theS << (c == 1 ? "" : " ") << myPlacement->trsf.Value(r, c);
    theS << ")";
  }
}
