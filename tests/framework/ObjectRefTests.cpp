/*
 * Checks a reference that remembers the type of its object: As returns the pointer for that type
 * and null for another.
 */
#include "framework/ObjectRef.h"

#include <gtest/gtest.h>

using orchard::ObjectRef;

TEST(ObjectRef, HandsTheObjectBackOnlyAsItsStoredType) {
    struct Fruit {
        int kind = 3;
    };
    Fruit fruit;
    const ObjectRef ref(&fruit);
    EXPECT_EQ(ref.As<Fruit>(), &fruit);
    EXPECT_EQ(ref.As<int>(), nullptr);
    EXPECT_EQ(ObjectRef().As<Fruit>(), nullptr);
}

TEST(ObjectRef, EqualityIsIdentityAndNullEqualsOnlyNull) {
    int a = 1;
    // Same value as a, but another address, so the two references must differ.
    int b = 1;
    EXPECT_EQ(ObjectRef(&a), ObjectRef(&a));
    EXPECT_NE(ObjectRef(&a), ObjectRef(&b));
    EXPECT_NE(ObjectRef(&a), ObjectRef());
    EXPECT_EQ(ObjectRef(), ObjectRef(static_cast<int*>(nullptr)));
}
