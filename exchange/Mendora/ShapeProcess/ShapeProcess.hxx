// Runs a shape-processing sequence: the operators that the context's
// resource names for the sequence ("<sequence>.exec.op"), in order, each on
// the context's shape, in place.
//
// Perform(context, sequence) first checks the whole list: a sequence absent
// from the resource, or naming an operator that this library does not have,
// runs nothing and records a warning against the context's shape (keys
// "ShapeProcess_2" and "ShapeProcess_3" of the message file); the answer is
// then false.  A sequence whose list is empty runs nothing and answers true.
//
// The operators are those of ShapeProcess_OperLibrary; FindOperator gives
// the one of a name, or null.
#ifndef ShapeProcess_HeaderFile
#define ShapeProcess_HeaderFile

#include <ShapeProcess_Context.hxx>

#include <string>

class ShapeProcess
{
public:
  DEFINE_STANDARD_ALLOC

  // An operator: the context, and the prefix "<sequence>.<operator>" of its
  // parameters' keys.
  using Operator = void (*)(const Handle(ShapeProcess_Context)& theContext, const std::string& thePrefix);

  Standard_EXPORT static Operator FindOperator(const std::string& theName);

  Standard_EXPORT static Standard_Boolean Perform(const Handle(ShapeProcess_Context)& theContext,
                                                  const std::string&                  theSequence);
};

#endif
