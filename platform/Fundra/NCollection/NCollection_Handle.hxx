// Reference-counted holder of a heap object of any class.
//
// The holder takes ownership of an object created with new; copies of the
// holder share it, and the object is deleted with the last holder.
// Assigning another holder (or Nullify) releases the object held before,
// deleting it when no other holder is left.  The object's class needs no
// particular base.
#ifndef NCollection_Handle_HeaderFile
#define NCollection_Handle_HeaderFile

#include <Standard_Transient.hxx>

#include <cstddef>
#include <utility>

template <class T>
class NCollection_Handle
{
  // The shared, counted owner of the object.
  class Holder : public Standard_Transient
  {
  public:
    explicit Holder(T* theObject) noexcept : myObject(theObject) {}
    ~Holder() override { delete myObject; }

  private:
    T* myObject;
  };

public:
  DEFINE_STANDARD_ALLOC

  typedef T element_type;

  NCollection_Handle() noexcept : myObject(nullptr) {}
  NCollection_Handle(std::nullptr_t) noexcept : myObject(nullptr) {}

  // Takes ownership of theObject (made with new); null gives a null holder.
  explicit NCollection_Handle(T* theObject) : myObject(nullptr)
  {
    if (theObject == nullptr)
      return;
    try
    {
      myHolder = new Holder(theObject);
    }
    catch (...)
    {
      delete theObject;
      throw;
    }
    myObject = theObject;
  }

  NCollection_Handle(const NCollection_Handle& theOther) noexcept
      : myHolder(theOther.myHolder), myObject(theOther.myObject)
  {
  }

  NCollection_Handle(NCollection_Handle&& theOther) noexcept
      : myHolder(std::move(theOther.myHolder)), myObject(theOther.myObject)
  {
    theOther.myObject = nullptr;
  }

  NCollection_Handle& operator=(const NCollection_Handle& theOther) noexcept
  {
    myHolder = theOther.myHolder;
    myObject = theOther.myObject;
    return *this;
  }

  NCollection_Handle& operator=(NCollection_Handle&& theOther) noexcept
  {
    if (this != &theOther)
    {
      myHolder          = std::move(theOther.myHolder);
      myObject          = theOther.myObject;
      theOther.myObject = nullptr;
    }
    return *this;
  }

  // Takes ownership of theObject in place of the object held so far.
  NCollection_Handle& operator=(T* theObject)
  {
    *this = NCollection_Handle(theObject);
    return *this;
  }

  // Releases the object; the holder becomes null.
  void Nullify() noexcept
  {
    myHolder.Nullify();
    myObject = nullptr;
  }

  Standard_Boolean IsNull() const noexcept { return myObject == nullptr; }

  T* get() const noexcept { return myObject; }
  T* operator->() const noexcept { return myObject; }
  T& operator*() const noexcept { return *myObject; }

  explicit operator bool() const noexcept { return myObject != nullptr; }

  bool operator==(const NCollection_Handle& theOther) const noexcept { return myObject == theOther.myObject; }
  bool operator!=(const NCollection_Handle& theOther) const noexcept { return myObject != theOther.myObject; }

private:
  Standard_Handle<Holder> myHolder;
  T*                      myObject;
};

#endif
