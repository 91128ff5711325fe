// Builders of qualified curve arguments.
#ifndef Geom2dGcc_HeaderFile
#define Geom2dGcc_HeaderFile

#include <Geom2dGcc_QualifiedCurve.hxx>

class Geom2dGcc
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static Geom2dGcc_QualifiedCurve Unqualified(const Geom2dAdaptor_Curve& Obj);
  Standard_EXPORT static Geom2dGcc_QualifiedCurve Enclosing(const Geom2dAdaptor_Curve& Obj);
  Standard_EXPORT static Geom2dGcc_QualifiedCurve Enclosed(const Geom2dAdaptor_Curve& Obj);
  Standard_EXPORT static Geom2dGcc_QualifiedCurve Outside(const Geom2dAdaptor_Curve& Obj);
};

#endif
