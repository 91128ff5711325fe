/*
 * Keeps the flag for an implicit second curve in step with the parameters: the forms taking one
 * parameter set it, the others clear it.
 */
#include <IntAna2d_IntPoint.hxx>

#include <Standard_Storable.hxx>

IMPLEMENT_STANDARD_STORABLE_TYPE(IntAna2d_IntPoint)

IntAna2d_IntPoint::IntAna2d_IntPoint()
    : myu1(RealLast()), myu2(RealLast()), myp(RealLast(), RealLast()), myimplicit(Standard_False)
{
}

IntAna2d_IntPoint::IntAna2d_IntPoint(const Standard_Real X, const Standard_Real Y, const Standard_Real U1,
                                     const Standard_Real U2)
    : myu1(U1), myu2(U2), myp(X, Y), myimplicit(Standard_False)
{
}

// The second parameter gets the largest double as a filler, which ParameterOnSecond never returns
// while the flag is set.
IntAna2d_IntPoint::IntAna2d_IntPoint(const Standard_Real X, const Standard_Real Y, const Standard_Real U1)
    : myu1(U1), myu2(RealLast()), myp(X, Y), myimplicit(Standard_True)
{
}

void IntAna2d_IntPoint::SetValue(const Standard_Real X, const Standard_Real Y, const Standard_Real U1)
{
  myimplicit = Standard_True;
  myp.SetCoord(X, Y);
  myu1 = U1;
}

void IntAna2d_IntPoint::SetValue(const Standard_Real X, const Standard_Real Y, const Standard_Real U1,
                                 const Standard_Real U2)
{
  // Clearing the flag makes the second parameter readable again when a point set earlier against
  // an implicit curve is reused.
  myimplicit = Standard_False;
  myp.SetCoord(X, Y);
  myu1 = U1;
  myu2 = U2;
}
