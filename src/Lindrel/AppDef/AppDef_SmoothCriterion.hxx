// The objective of a variational smoothing over a piecewise polynomial
// curve: a weighted distance to the points plus weighted smoothness
// energies, given element by element to a finite-element assembly.
#ifndef AppDef_SmoothCriterion_HeaderFile
#define AppDef_SmoothCriterion_HeaderFile

#include <FEmTool_Curve.hxx>
#include <FEmTool_HAssemblyTable.hxx>
#include <MMgt_TShared.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColStd_HArray2OfInteger.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

// Declares the handle type ahead of the class; the base named here must be the one the class
// derives from.
DEFINE_STANDARD_HANDLE(AppDef_SmoothCriterion, MMgt_TShared)

class AppDef_SmoothCriterion : public MMgt_TShared
{
public:
  // Every operation from here on is pure virtual, so a concrete criterion has to define them all
  // before it can be created.
  virtual void SetParameters(const Handle(TColStd_HArray1OfReal)& theParameters) = 0;
  virtual void SetCurve(const Handle(FEmTool_Curve)& theCurve)                   = 0;
  // The curve comes back through the caller's handle, which is passed by reference so that it can
  // be replaced.
  virtual void GetCurve(Handle(FEmTool_Curve)& theCurve) const                   = 0;
  virtual void SetEstimation(const Standard_Real theE1, const Standard_Real theE2, const Standard_Real theE3) = 0;
  // Returns a modifiable reference, so the caller can change the length through it. An
  // implementation must return storage that outlives the call, not a local value.
  virtual Standard_Real& EstLength()                                                                          = 0;
  // Gives the three values in the order SetEstimation() takes them; the length is not among them
  // and is reached through EstLength().
  virtual void GetEstimation(Standard_Real& theE1, Standard_Real& theE2, Standard_Real& theE3) const        = 0;
  virtual Handle(FEmTool_HAssemblyTable)   AssemblyTable() const                                           = 0;
  virtual Handle(TColStd_HArray2OfInteger) DependenceTable() const                                         = 0;
  // The three minima are inputs by value and the three J results are outputs by reference. It is
  // not const, so it cannot be called on a constant criterion.
  virtual Standard_Integer QualityValues(const Standard_Real theJ1min, const Standard_Real theJ2min,
                                         const Standard_Real theJ3min, Standard_Real& theJ1, Standard_Real& theJ2,
                                         Standard_Real& theJ3)                                              = 0;
  virtual void ErrorValues(Standard_Real& theMaxError, Standard_Real& theQuadraticError,
                           Standard_Real& theAverageError)                                                  = 0;
  // Handles one element and one pair of dimensions per call and writes to the caller's matrix.
  virtual void Hessian(const Standard_Integer theElement, const Standard_Integer theDimension1,
                       const Standard_Integer theDimension2, math_Matrix& theH)                             = 0;
  // Takes one dimension where Hessian() takes two, as the result is a vector.
  virtual void Gradient(const Standard_Integer theElement, const Standard_Integer theDimension,
                        math_Vector& theG)                                                                  = 0;
  // Takes the vector together with an assembly table, the type that AssemblyTable() returns.
  virtual void InputVector(const math_Vector& theX, const Handle(FEmTool_HAssemblyTable)& theAssTable)       = 0;
  // Overloaded with the array form below. A derived class that declares only one of the two hides
  // the other from calls made through the derived type.
  virtual void SetWeight(const Standard_Real theQuadraticWeight, const Standard_Real theQualityWeight,
                         const Standard_Real thePercentJ1, const Standard_Real thePercentJ2,
                         const Standard_Real thePercentJ3)                                                  = 0;
  // Gives back the quadratic and quality weights only; the three percentages have no getter in
  // this interface.
  virtual void GetWeight(Standard_Real& theQuadraticWeight, Standard_Real& theQualityWeight) const           = 0;
  virtual void SetWeight(const TColStd_Array1OfReal& theWeight)                                               = 0;

  // Pairs with IMPLEMENT_STANDARD_RTTI in the source file, which must name the same class.
  DEFINE_STANDARD_RTTI(AppDef_SmoothCriterion)
};

#endif
