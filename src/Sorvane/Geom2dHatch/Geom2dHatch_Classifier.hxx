// Classifies a point in, out or on the domain bounded by a set of elements:
// classification segments are cast from the point towards the elements,
// and the nearest crossing along a segment decides, through a curve
// transition where it falls on element ends. A segment whose nearest
// crossing lies on element ends with a state other than out, or whose state
// stays unknown, is given up for the next one.
#ifndef Geom2dHatch_Classifier_HeaderFile
#define Geom2dHatch_Classifier_HeaderFile

#include <Geom2dHatch_Elements.hxx>
#include <Geom2dHatch_FClass2dOfClassifier.hxx>

class Geom2dHatch_Classifier
{
public:
  DEFINE_STANDARD_ALLOC

  Geom2dHatch_Classifier() = default;

  Geom2dHatch_Classifier(Geom2dHatch_Elements& F, const gp_Pnt2d& P, const Standard_Real Tol)
  {
    Perform(F, P, Tol);
  }

  // Tol is the tolerance of the classification segments' domains.
  Standard_EXPORT void Perform(Geom2dHatch_Elements& F, const gp_Pnt2d& P, const Standard_Real Tol);

  // Out when the point was rejected, in when the set offered no wire.
  Standard_EXPORT TopAbs_State State() const;

  // The element of the nearest crossing retained, and its parameter there;
  // what an earlier classification recorded when this one recorded none.
  Standard_EXPORT const Geom2dAdaptor_Curve& Edge() const;
  Standard_EXPORT Standard_Real              EdgeParameter() const;

  IntRes2d_Position Position() const noexcept { return myPosition; }
  Standard_Boolean  Rejected() const noexcept { return myIsRejected; }
  Standard_Boolean  NoWires() const noexcept { return myHasNoWires; }

private:
  Geom2dHatch_FClass2dOfClassifier myClassifier;
  Geom2dAdaptor_Curve              myEdge;
  Standard_Real                    myEdgeParam  = 0.0;
  IntRes2d_Position                myPosition   = IntRes2d_Middle;
  Standard_Boolean                 myIsRejected = Standard_False;
  Standard_Boolean                 myHasNoWires = Standard_True;
};

#endif
