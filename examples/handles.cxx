// Shares an array of reals between two owners through handles, and shows that
// the kernel checks the bounds of every access.
#include <Standard_OutOfRange.hxx>
#include <TColStd_HArray1OfReal.hxx>

#include <iostream>

int main()
{
  Handle(TColStd_HArray1OfReal) aSamples = new TColStd_HArray1OfReal(1, 5);
  for (int i = 1; i <= 5; ++i)
    aSamples->SetValue(i, i * i * 0.5);

  Handle(Standard_Transient) aShared = aSamples;
  std::cout << "type " << aShared->DynamicType()->Name() << ", shared by "
            << aSamples->GetRefCount() << " handles\n";

  double aSum = 0.0;
  for (const double aValue : aSamples->Array1())
    aSum += aValue;
  std::cout << "sum of " << aSamples->Length() << " samples: " << aSum << "\n";

  try
  {
    aSamples->Value(6);
  }
  catch (const Standard_Failure& aFailure)
  {
    std::cout << "index 6 refused: " << aFailure.DynamicType()->Name() << "\n";
  }
  return 0;
}
