/*
 * Classifies how two lines on a surface cross, from the sign of the mixed product of their
 * tangents and the normal.
 */
#include <IntSurf.hxx>

#include <Precision.hxx>

void IntSurf::MakeTransition(const gp_Vec& TgFirst, const gp_Vec& TgSecond, const gp_Dir& Normal,
                             IntSurf_Transition& TFirst, IntSurf_Transition& TSecond) noexcept
{
  const gp_Vec        aCross  = TgSecond.Crossed(TgFirst);
  const Standard_Real aNorm1  = TgFirst.Magnitude();
  const Standard_Real aNorm2  = TgSecond.Magnitude();
  const Standard_Real aParTol = aNorm2 * aNorm1 * Precision::Angular();

  // Tested before the second tangent: without a first direction even the relative orientation is
  // unknown.
  if (aNorm1 <= Precision::Confusion())
  {
    TFirst.SetValue(Standard_True, IntSurf_Undecided);
    TSecond.SetValue(Standard_True, IntSurf_Undecided);
    return;
  }
  // The tolerance is scaled by both lengths, so this compares the sine of the angle with
  // Precision::Angular().
  if (aNorm2 <= Precision::Confusion() || aCross.Magnitude() <= aParTol)
  {
    const Standard_Boolean isOpposite = TgFirst.Dot(TgSecond) < 0.0;
    TFirst.SetValue(Standard_True, IntSurf_Unknown, isOpposite);
    TSecond.SetValue(Standard_True, IntSurf_Unknown, isOpposite);
    return;
  }
  // Both lengths exceed the confusion tolerance here, so the division is defined. With first
  // tangent X, second Y and normal Z, the cross product is -Z and the value -1: the first line
  // gets Out, the second In.
  const Standard_Real aMixed = aCross.Dot(gp_Vec(Normal)) / (aNorm2 * aNorm1);
  if (aMixed > 0.0001)
  {
    TFirst.SetValue(Standard_False, IntSurf_In);
    TSecond.SetValue(Standard_False, IntSurf_Out);
  }
  else if (aMixed < -0.0001)
  {
    TFirst.SetValue(Standard_False, IntSurf_Out);
    TSecond.SetValue(Standard_False, IntSurf_In);
  }
  else
  {
    TFirst.SetValue(Standard_True, IntSurf_Undecided);
    TSecond.SetValue(Standard_True, IntSurf_Undecided);
  }
}
