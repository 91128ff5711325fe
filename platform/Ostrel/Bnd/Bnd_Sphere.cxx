#include <Bnd_Sphere.hxx>

void Bnd_Sphere::Add(const Bnd_Sphere& theOther)
{
  const gp_XYZ        aDelta = theOther.myCenter - myCenter;
  const Standard_Real aDist  = aDelta.Modulus();
  if (aDist + theOther.myRadius <= myRadius)
    return; // theOther lies inside
  if (aDist + myRadius <= theOther.myRadius)
  {
    myCenter = theOther.myCenter;
    myRadius = theOther.myRadius;
    return;
  }

  // The least enclosing ball touches both from outside, its centre on the
  // line of the two centres (aDist > 0 here).
  const Standard_Real aRadius = 0.5 * (aDist + myRadius + theOther.myRadius);
  myCenter += aDelta * ((aRadius - myRadius) / aDist);

  // A few units of rounding on the centre must not leave either ball
  // sticking out.
  const Standard_Real aScale =
    aRadius + Max(Abs(myCenter.X()), Max(Abs(myCenter.Y()), Abs(myCenter.Z())));
  myRadius = aRadius + 4.0 * RealEpsilon() * aScale;
}
