// An outside program built against an installed tree: it must find the
// headers and link the libraries without anything from the build tree.
#include <Standard_OutOfRange.hxx>
#include <TColStd_HArray1OfReal.hxx>

#include <cstdio>

int main()
{
  Handle(TColStd_HArray1OfReal) aValues = new TColStd_HArray1OfReal(1, 3, 2.0);
  double aSum = 0.0;
  for (int i = aValues->Lower(); i <= aValues->Upper(); ++i)
    aSum += aValues->Value(i);
  try
  {
    aValues->Value(4);
    return 1;
  }
  catch (const Standard_Failure&)
  {
  }
  std::printf("%s %g\n", aValues->DynamicType()->Name(), aSum);
  return aSum == 6.0 ? 0 : 1;
}
