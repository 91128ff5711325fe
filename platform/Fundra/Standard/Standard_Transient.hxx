// Base of every object shared through handles.
//
// The object counts the handles that refer to it and is deleted with the last
// one.  An object may also be created and destroyed directly, without any
// handle (the collections do this with their nodes): the count then stays 0.
#ifndef Standard_Transient_HeaderFile
#define Standard_Transient_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_TypeDef.hxx>

#include <atomic>

class Standard_Transient;
class Standard_Type;
template <class T> class Standard_Handle;
typedef Standard_Handle<Standard_Transient> Handle_Standard_Transient;
typedef Standard_Handle<Standard_Type>      Handle_Standard_Type;

Standard_EXPORT const Handle_Standard_Type& Standard_Transient_Type_();

class Standard_Transient
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_Transient() noexcept : myRefCount(0) {}

  // A copy is a new object: it starts with no handle.
  Standard_Transient(const Standard_Transient&) noexcept : myRefCount(0) {}
  Standard_Transient& operator=(const Standard_Transient&) noexcept { return *this; }

  Standard_EXPORT virtual ~Standard_Transient();

  // Destroys the object; called when its last handle goes.
  Standard_EXPORT virtual void Delete() const;

  // The descriptor of the object's own class.
  Standard_EXPORT virtual const Handle_Standard_Type& DynamicType() const;

  // A handle to this object.
  Standard_EXPORT virtual Handle_Standard_Transient This() const;

  // True when the object's class is theType or derives from it.
  Standard_EXPORT Standard_Boolean IsKind(const Handle_Standard_Type& theType) const;
  Standard_EXPORT Standard_Boolean IsKind(const Standard_CString theTypeName) const;

  // True when the object's class is exactly theType.
  Standard_EXPORT Standard_Boolean IsInstance(const Handle_Standard_Type& theType) const;
  Standard_EXPORT Standard_Boolean IsInstance(const Standard_CString theTypeName) const;

  static const Handle_Standard_Type& get_type_descriptor() { return Standard_Transient_Type_(); }
  typedef Standard_Transient Standard_TypeOwner;

  Standard_Integer GetRefCount() const noexcept
  {
    return myRefCount.load(std::memory_order_relaxed);
  }

  void IncrementRefCounter() const noexcept
  {
    myRefCount.fetch_add(1, std::memory_order_relaxed);
  }

  // Returns the count left after the decrement.
  Standard_Integer DecrementRefCounter() const noexcept
  {
    return myRefCount.fetch_sub(1, std::memory_order_acq_rel) - 1;
  }

private:
  mutable std::atomic<Standard_Integer> myRefCount;
};

#include <Standard_Handle.hxx>

#endif
