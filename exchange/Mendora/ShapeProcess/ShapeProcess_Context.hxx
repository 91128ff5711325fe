// What one run of a shape-processing sequence works with: the resource (the
// text that names the operators of each sequence and their parameters), the
// shape being processed, the precision and the maximal tolerance given by
// the caller, and the warnings the operators record against sub-shapes.
//
// The resource text is made of lines "key : value"; a line whose first
// non-blank character is '!' or '#', and a blank line, are comments.  The
// key of a sequence's operators is "<sequence>.exec.op" (the operator names
// separated by blanks, run in that order), that of an operator's parameter
// "<sequence>.<operator>.<parameter>".  A later line for a key replaces an
// earlier one; a line without ':' is ignored.
//
// RealVal reads a parameter as a number, or as one of the words
// "Precision" and "MaxTolerance" (the values given to the run); the default
// is taken when the key is absent or its value is neither.
#ifndef ShapeProcess_Context_HeaderFile
#define ShapeProcess_Context_HeaderFile

#include <MMgt_TShared.hxx>
#include <Message_Msg.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS_Shape.hxx>

#include <map>
#include <string>
#include <vector>

DEFINE_STANDARD_HANDLE(ShapeProcess_Context, MMgt_TShared)

class ShapeProcess_Context : public MMgt_TShared
{
public:
  struct Warning
  {
    TopoDS_Shape Shape;
    Message_Msg  Message;
  };

  ShapeProcess_Context() = default;

  // Reads the resource from a file; false (and no key) when it cannot be
  // read.
  Standard_EXPORT Standard_Boolean LoadResourceFile(const std::string& thePath);
  Standard_EXPORT void             LoadResourceText(const std::string& theText);

  Standard_EXPORT Standard_Boolean IsKey(const std::string& theKey) const;
  // The value of theKey, blanks trimmed; empty when absent.
  Standard_EXPORT std::string StringVal(const std::string& theKey) const;
  Standard_EXPORT Standard_Real RealVal(const std::string& theKey, const Standard_Real theDefault) const;

  void                SetShape(const TopoDS_Shape& theShape) { myShape = theShape; }
  const TopoDS_Shape& Shape() const noexcept { return myShape; }

  void          SetPrecision(const Standard_Real thePrec) noexcept { myPrecision = thePrec; }
  Standard_Real Precision() const noexcept { return myPrecision; }
  void          SetMaxTolerance(const Standard_Real theTol) noexcept { myMaxTol = theTol; }
  Standard_Real MaxTolerance() const noexcept { return myMaxTol; }

  void AddWarning(const TopoDS_Shape& theShape, const Message_Msg& theMessage)
  {
    myWarnings.push_back(Warning{theShape, theMessage});
  }
  const std::vector<Warning>& Warnings() const noexcept { return myWarnings; }

  // Edges an operator left same-parameter by construction (a 3D curve built
  // from their only parameter curve, the tolerance the distance measured
  // between the two), for a later operator to take as they are.
  TopTools_MapOfShape& SameParameterEdges() noexcept { return mySameParameterEdges; }

  DEFINE_STANDARD_RTTI(ShapeProcess_Context)

private:
  std::map<std::string, std::string> myResource;
  TopoDS_Shape                       myShape;
  Standard_Real                      myPrecision = 1.0e-7;
  Standard_Real                      myMaxTol    = 1.0;
  std::vector<Warning>               myWarnings;
  TopTools_MapOfShape                mySameParameterEdges;
};

#endif
