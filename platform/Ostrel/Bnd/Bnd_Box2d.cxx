/*
 * Passes plane directions and transformations to the dimension-independent core, and prints a
 * rectangle as text.
 */
#include <Bnd_Box2d.hxx>

#include <gp_Dir2d.hxx>
#include <gp_Mat2d.hxx>
#include <gp_Trsf2d.hxx>

#include <iostream>

void Bnd_Box2d::Set(const gp_Pnt2d& theP, const gp_Dir2d& theD)
{
  Set(theP);
  Add(theD);
}

void Bnd_Box2d::Add(const gp_Dir2d& theD)
{
  addDirection({theD.X(), theD.Y()});
}

Bnd_Box2d Bnd_Box2d::Transformed(const gp_Trsf2d& theT) const
{
  // The copy is already the answer for a void or whole box or an identity theT, where transform
  // returns without writing.
  Bnd_Box2d aRes(*this);
  transform(theT, aRes);
  return aRes;
}

void Bnd_Box2d::Dump() const
{
  std::cout << "Box2d: ";
  if (IsVoid())
  {
    std::cout << "void\n";
    return;
  }
  if (IsWhole())
  {
    std::cout << "whole\n";
    return;
  }
  const char aNames[2] = {'X', 'Y'};
  for (int i = 0; i < 2; ++i)
  {
    // With only Xmax opened and no point added, X still has its reversed initial bounds and prints
    // as [empty, +inf].
    const Standard_Boolean isEmpty = myMin[i] > myMax[i];
    std::cout << aNames[i] << " [";
    if (myFlags & MinMask(i))
      std::cout << "-inf";
    else if (isEmpty)
      std::cout << "empty";
    else
      std::cout << myMin[i];
    std::cout << ", ";
    if (myFlags & MaxMask(i))
      std::cout << "+inf";
    else if (isEmpty)
      std::cout << "empty";
    else
      std::cout << myMax[i];
    std::cout << "] ";
  }
  // The bounds above exclude the gap: 0 to 1 with gap 0.5 prints [0, 1], while Get gives -0.5 to
  // 1.5.
  std::cout << "gap " << myGap << "\n";
}
