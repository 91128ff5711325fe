// A rule that tells where an interval of parameters may be cut in two.
//
// Value(a, b, cut) answers whether [a, b] may be cut and writes the cutting
// parameter to cut in every case (callers may read it whatever the answer).
// When the answer is true, a < cut < b.
#ifndef AdvApprox_Cutting_HeaderFile
#define AdvApprox_Cutting_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_TypeDef.hxx>

class AdvApprox_Cutting
{
public:
  DEFINE_STANDARD_ALLOC

  AdvApprox_Cutting() noexcept {}

  // Destroys an object created with new.
  Standard_EXPORT virtual void Delete();

  Standard_EXPORT virtual ~AdvApprox_Cutting();

  virtual Standard_Boolean Value(const Standard_Real theA,
                                 const Standard_Real theB,
                                 Standard_Real&      theCuttingValue) const = 0;
};

#endif
