// Declaration helpers for transient classes.
//
// In the header, before the class:     DEFINE_STANDARD_HANDLE(C, Base)
// In the class body:                    DEFINE_STANDARD_RTTI(C)
// In the source:                        IMPLEMENT_STANDARD_RTTI(C, Base)
//
// DEFINE_STANDARD_HANDLE declares the handle type Handle_C and the type
// function C_Type_(); IMPLEMENT_STANDARD_RTTI defines both the type function
// (the descriptor is built on its first call, which may happen while another
// library is being loaded) and C::DynamicType.  The type function is defined
// once, in the library of C, so that the descriptor is one object in the
// process whatever library asks for it: Handle(C)::DownCast compares
// descriptors by address.  Base must be the nearest ancestor of C that has
// its own descriptor.
#ifndef Standard_DefineHandle_HeaderFile
#define Standard_DefineHandle_HeaderFile

#include <Standard_Type.hxx>

#include <type_traits>

#define STANDARD_TYPE(Class) Class##_Type_()

#define DEFINE_STANDARD_HANDLE(Class, Base)                                         \
  class Class;                                                                     \
  typedef Standard_Handle<Class> Handle_##Class;                                   \
  Standard_EXPORT const Handle_Standard_Type& Class##_Type_();

#define DEFINE_STANDARD_RTTI(Class)                                                 \
public:                                                                            \
  Standard_EXPORT const Handle_Standard_Type& DynamicType() const override;        \
  static const Handle_Standard_Type& get_type_descriptor() { return Class##_Type_(); } \
  typedef Class Standard_TypeOwner;

// Defines the type function of Class with the direct parent Base.  The
// descriptor lives to the end of the process: objects released by the
// exit's own clean-up still give their type.
#define IMPLEMENT_STANDARD_TYPE(Class, Base)                                        \
  const Handle_Standard_Type& Class##_Type_()                                      \
  {                                                                                \
    static const Handle_Standard_Type* const THE_TYPE =                            \
      new Handle_Standard_Type(new Standard_Type(#Class, sizeof(Class), Base##_Type_())); \
    return *THE_TYPE;                                                              \
  }

#define IMPLEMENT_STANDARD_RTTI(Class, Base)                                        \
  static_assert(std::is_base_of<Base, Class>::value, #Class " does not derive from " #Base); \
  IMPLEMENT_STANDARD_TYPE(Class, Base)                                             \
  const Handle_Standard_Type& Class::DynamicType() const { return Class##_Type_(); }

// Value classes that are registered with the kernel have a descriptor whose
// only ancestor is Standard_Storable; the objects carry no type pointer.
#define DEFINE_STANDARD_STORABLE_TYPE(Class)                                        \
  class Class;                                                                     \
  Standard_EXPORT const Handle_Standard_Type& Class##_Type_();

#define IMPLEMENT_STANDARD_STORABLE_TYPE(Class) IMPLEMENT_STANDARD_TYPE(Class, Standard_Storable)

#endif
